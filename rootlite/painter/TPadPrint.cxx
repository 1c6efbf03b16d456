// TPad::SaveAs and TPad::Print: a pad saved into a file whose format
// follows the extension, with ROOT's messages. JSON is written here; the
// pictures by the painter's shared library (TPadFiles.cxx), loaded on the
// first picture as ROOT's plugin manager loads its PostScript library.
#include "TPad.h"

#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TError.h"
#include "TFile.h"
#include "TSystem.h"

#include <dlfcn.h>

namespace {
// The painter's shared library: loaded when the first picture is saved, so
// that a run that saves none loads neither cairo nor a font.
using PrintPad_t = void (*)(TPad *pad, const char *filename, const char *format);

PrintPad_t PictureWriter()
{
   static PrintPad_t writer = [] () -> PrintPad_t {
      void *module = ::dlopen(ROOTLITE_PAINTER_MODULE, RTLD_LAZY | RTLD_GLOBAL);
      if (!module) {
         ::Error("TPad::Print", "cannot load the painter: %s", ::dlerror());
         return nullptr;
      }
      return reinterpret_cast<PrintPad_t>(::dlsym(module, "RootlitePrintPad"));
   }();
   return writer;
}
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
      if (TBufferJSON::ExportToFile(name.Data(), this) > 0 && !gSystem->AccessPathName(name.Data()))
         Info("SaveAs", "ROOT file %s has been created", name.Data());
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
