// TPad::SaveAs and TPad::Print: a pad saved into a file whose format
// follows the extension, with ROOT's messages. JSON is written here; the
// pictures by the painter's shared library (TPadFiles.cxx), loaded on the
// first picture as ROOT's plugin manager loads its PostScript library.
#include "TPad.h"

#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TError.h"
#include "TFile.h"
#include "TPluginManager.h"
#include "TROOT.h"
#include "TSystem.h"

#include <dlfcn.h>

#include <future>

namespace {
// The painter's shared library: loaded when the first picture is saved, so
// that a run that saves none loads neither cairo nor a font; or ahead, when
// a program asks for the picture writers' plugin (LoadPlugin) as it starts.
using PrintPad_t = void (*)(TPad *pad, const char *filename, const char *format);
using PreparePainter_t = void (*)();

// The painter library's path: found along the dynamic path (next to an
// installed program, or in the build tree).
TString PainterLibrary()
{
   TString lib = ROOTLITE_PAINTER_MODULE;
   gSystem->FindDynamicLibrary(lib, kTRUE);
   return lib;
}

// Bound lazily: of the thousands of functions in cairo, Pango and their
// libraries a picture calls a few hundred.
PrintPad_t LoadWriter(const TString &lib)
{
   void *module = ::dlopen(lib.Data(), RTLD_LAZY | RTLD_GLOBAL);
   if (!module) {
      ::Error("TPad::Print", "cannot load the painter: %s", ::dlerror());
      return nullptr;
   }
   if (auto prepare = reinterpret_cast<PreparePainter_t>(::dlsym(module, "RootlitePreparePainter"))) prepare();
   return reinterpret_cast<PrintPad_t>(::dlsym(module, "RootlitePrintPad"));
}

// The load ahead, in a thread of its own: the library's relocation and the
// fonts' set-up run while the program reads and computes; the first
// picture waits for it.
std::future<PrintPad_t> &PendingWriter()
{
   static std::future<PrintPad_t> pending;
   return pending;
}

PrintPad_t PictureWriter()
{
   static PrintPad_t writer = [] {
      std::future<PrintPad_t> &pending = PendingWriter();
      // while the painter may still be loading: the colour table, which
      // the first paint would otherwise set up
      TColor::InitializeColors();
      return pending.valid() ? pending.get() : LoadWriter(PainterLibrary());
   }();
   return writer;
}

// In batch nothing paints before the first picture, which joins the load;
// with a display the window paints with the same fonts at any time, so the
// library is loaded at once.
Int_t LoadPictureWriters()
{
   static const bool started = [] {
      if (gROOT->IsBatch())
         PendingWriter() = std::async(std::launch::async, LoadWriter, PainterLibrary());
      else
         PictureWriter();
      return true;
   }();
   return started ? 0 : -1;
}

// ROOT's handlers of the picture formats; here one library writes them all.
const bool kWritersRegistered = [] {
   gPluginMgr->AddHandler("TVirtualPS", "ps", "TPostScript", "Postscript", "TPostScript()");
   gPluginMgr->AddHandler("TVirtualPS", "svg", "TSVG", "Postscript", "TSVG()");
   gPluginMgr->AddHandler("TVirtualPS", "pdf", "TPDF", "Postscript", "TPDF()");
   gPluginMgr->AddHandler("TVirtualPS", "image", "TImageDump", "Postscript", "TImageDump()");
   gPluginMgr->AddHandler("TImage", "*", "TASImage", "ASImage", "TASImage()");
   TPluginManager::SetLoader("Postscript", LoadPictureWriters);
   TPluginManager::SetLoader("ASImage", LoadPictureWriters);
   return true;
}();
} // namespace

////////////////////////////////////////////////////////////////////////////////
/// The file name decides the format, as in ROOT: .pdf, .png, .svg, .eps,
/// .ps, .json and .root are written; an empty name means "<pad name>.ps", and a
/// name starting with '.' and holding no '/' gets the pad name in front.
/// Unlike ROOT, which writes PostScript under any other name, an unknown
/// extension (or a format this framework does not write) is refused with
/// an error and no file. The option is not used.

void TPad::SaveAs(const char *filename, Option_t *) const
{
   TString psname = filename && *filename ? TString(filename) : TString(GetName()) + ".ps";
   if (psname.BeginsWith(".") && !psname.Contains("/")) psname = TString("./") + GetName() + psname;
   const char *format = nullptr;
   if (psname.EndsWith(".pdf"))
      format = "pdf";
   else if (psname.EndsWith(".png"))
      format = "png";
   else if (psname.EndsWith(".svg"))
      format = "svg";
   else if (psname.EndsWith(".eps"))
      format = "eps";
   else if (psname.EndsWith(".ps"))
      format = "ps";
   else if (psname.EndsWith(".json"))
      format = "json";
   else if (psname.EndsWith(".root"))
      format = "root";
   if (!format) {
      Error("SaveAs", "cannot save %s: unknown file format", psname.Data());
      return;
   }
   const_cast<TPad *>(this)->Print(psname.Data(), format);
}

void TPad::Print(const char *filename) const { SaveAs(filename); }

////////////////////////////////////////////////////////////////////////////////
/// Writes the pad into filename in the format named by option ("pdf",
/// "png", "svg", "eps", "ps", "json", "root"). The message names the file only if
/// it was written.

void TPad::Print(const char *filename, Option_t *option)
{
   if (!fCanvas) return;
   TString opt = option ? option : "ps";
   TString name = filename && *filename ? TString(filename) : TString(GetName()) + "." + opt;
   // ROOT saves a pad as JSON as an object file, and says so from SaveAs.
   if (opt == "json") {
      if (TBufferJSON::ExportToFile(name.Data(), this) > 0)
         Info("SaveAs", "ROOT file %s has been created", name.Data());
      else
         ::SysError("TBufferJSON::ExportToFile", "error writing file %s", name.Data());
      return;
   }
   // As ROOT's TPad::SaveAs: the pad under its name in a new ROOT file.
   if (opt == "root") {
      TDirectory::TContext context;
      TFile file(name.Data(), "RECREATE");
      if (file.IsZombie()) return;
      const Bool_t written = file.WriteTObject(this) > 0;
      file.Close();
      if (written && !file.IsZombie()) Info("SaveAs", "ROOT file %s has been created", name.Data());
      return;
   }

   if (PrintPad_t writer = PictureWriter()) writer(this, name.Data(), opt.Data());
}
