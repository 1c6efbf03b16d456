/*
 * Lays out and paints a legend box: a list of entries, each a label with an optional fill, line or
 * marker symbol, under an optional header. The legend owns the entries in its list, and the code
 * casts whatever the list holds to TLegendEntry without a check. The header is simply the first
 * entry with "h" in its option, so the row count, the measuring and the painting each treat it
 * apart. Paint converts the corners, draws the box and then hands over to PaintPrimitives, which
 * measures the labels, fixes the text size and column widths, and places each row from the top
 * down.
 */
#include "TLegend.h"

#include "TLatex.h"
#include "TLegendEntry.h"
#include "TLine.h"
#include "TList.h"
#include "TStyle.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The text size starts at 0, which makes PaintPrimitives fit it to the box unless the style gives
// a size. Alignment 12 is left-aligned and vertically centred.
TLegend::TLegend(Double_t x1, Double_t y1, Double_t x2, Double_t y2, const char *header, Option_t *option)
   : TPave(x1, y1, x2, y2, 4, option), TAttText(12, 0, 1, gStyle->GetLegendFont(), 0), fPrimitives(new TList)
{
   if (header && *header) SetHeader(header);
   SetBorderSize(gStyle->GetLegendBorderSize());
   SetFillColor(gStyle->GetLegendFillColor());
   SetFillStyle(gStyle->GetLegendFillStyle());
}

TLegend::TLegend(const TLegend &legend)
   : TPave(legend), TAttText(legend), fPrimitives(new TList), fEntrySeparation(legend.fEntrySeparation),
     fMargin(legend.fMargin), fNColumns(legend.fNColumns), fColumnSeparation(legend.fColumnSeparation)
{
   CopyEntries(legend);
}

TLegend &TLegend::operator=(const TLegend &legend)
{
   // Without this test a self-assignment would delete the entries in Clear before copying them.
   if (this == &legend) return *this;
   TPave::operator=(legend);
   TAttText::operator=(legend);
   fEntrySeparation = legend.fEntrySeparation;
   fMargin = legend.fMargin;
   fNColumns = legend.fNColumns;
   fColumnSeparation = legend.fColumnSeparation;
   Clear();
   CopyEntries(legend);
   return *this;
}

TLegend::~TLegend()
{
   Clear();
   delete fPrimitives;
}

// Appends to what is already in the list, so an assignment has to call Clear first.
void TLegend::CopyEntries(const TLegend &legend)
{
   for (TObject *entry : *legend.fPrimitives) fPrimitives->Add(new TLegendEntry(*static_cast<TLegendEntry *>(entry)));
}

// The legend keeps ownership of the returned entry; the pointer is good until Clear, an assignment
// to the legend or its destruction.
TLegendEntry *TLegend::AddEntry(const TObject *obj, const char *label, Option_t *option)
{
   auto *entry = new TLegendEntry(obj, label, option);
   fPrimitives->Add(entry);
   return entry;
}

void TLegend::Clear(Option_t *)
{
   for (TObject *entry : *fPrimitives) delete entry;
   // The entries were deleted just above, so the list must only drop its links.
   fPrimitives->Clear("nodelete");
}

void TLegend::Draw(Option_t *option) { AppendPad(option); }

// Looks at the first entry only and returns null for an empty list or when that entry has no "h"
// in its option, in either case of letter. The text belongs to the entry.
const char *TLegend::GetHeader() const
{
   if (fPrimitives->GetSize() == 0) return nullptr;
   auto *first = static_cast<TLegendEntry *>(fPrimitives->First());
   TString opt = first->GetOption();
   opt.ToLower();
   return opt.Contains("h") ? first->GetLabel() : nullptr;
}

Int_t TLegend::GetNRows() const
{
   const Int_t nEntries = fPrimitives->GetSize();
   if (nEntries == 0) return 0;
   // The header fills a row whatever the number of columns. With 2 columns, a header and 5 labels
   // give 1 + ceil(5 / 2) = 4 rows; the cast to Double_t keeps the division from truncating.
   if (GetHeader()) return 1 + (Int_t)std::ceil(Double_t(nEntries - 1) / fNColumns);
   return (Int_t)std::ceil(Double_t(nEntries) / fNColumns);
}

// Entries outlive the objects they describe: the entry stays with its label, and the null pointer
// makes painting fall back on the entry's own attributes.
void TLegend::RecursiveRemove(TObject *obj)
{
   for (TObject *entry : *fPrimitives) {
      auto *e = static_cast<TLegendEntry *>(entry);
      if (e->GetObject() == obj) e->SetObject(nullptr);
   }
}

void TLegend::SetHeader(const char *header, Option_t *option)
{
   TString opt = option ? option : "";
   opt.ToLower();
   // An alignment of 0 is filled in from the legend at paint time, while 22 centres the header
   // both ways.
   const Short_t align = opt.Contains("c") ? 22 : 0;
   if (GetHeader()) {
      auto *first = static_cast<TLegendEntry *>(fPrimitives->First());
      first->SetLabel(header);
      first->SetTextAlign(align);
      return;
   }
   auto *first = new TLegendEntry(nullptr, header, "h");
   first->SetTextAlign(align);
   first->SetTextFont(GetTextFont());
   // It must go to the front, since GetHeader looks nowhere else.
   fPrimitives->AddFirst(first);
}

void TLegend::SetNColumns(Int_t nColumns)
{
   // The column count is used as a divisor and as a modulus in the layout, so it has to stay at
   // least 1.
   if (nColumns < 1) {
      Warning("TLegend::SetNColumns", "illegal value nColumns = %d; keeping fNColumns = %d", nColumns, fNColumns);
      return;
   }
   fNColumns = nColumns;
}

void TLegend::Paint(Option_t *option)
{
   // Comes first because the box is drawn from the pad coordinates, and PaintPrimitives compares
   // label widths with them too.
   ConvertNDCtoPad();
   PaintPave(fX1, fY1, fX2, fY2, GetBorderSize(), option);
   PaintPrimitives();
}

namespace {

// A label as the legend lays it out: its font (precision 3 taken as 2 when
// the size is fitted) at the given size.
TLatex EntryText(const TLegendEntry &entry, Font_t legendFont, Bool_t autosize, Double_t size)
{
   TLatex text(0, 0, entry.GetLabel());
   text.SetNDC();
   Font_t font = entry.GetTextFont();
   if (font == 0) font = legendFont;
   // Sizes of precision 3 fonts are in pixels, but a fitted size is a fraction of the pad height,
   // so font 43 is measured as 42.
   if (autosize && font % 10 == 3) --font;
   text.SetTextFont(font);
   text.SetTextSize(size);
   return text;
}

Bool_t IsHeader(const TLegendEntry &entry)
{
   TString opt = entry.GetOption();
   opt.ToLower();
   return opt.Contains("h");
}

} // namespace

////////////////////////////////////////////////////////////////////////////////
/// Rows share the height evenly. With a text size of 0 (and none in the
/// style) the labels take (1 - entry separation) of a row, reduced so that
/// the tallest fits its row and the widest fits beside the margin. The
/// symbol of each entry sits in the middle of the margin: a line 0.7 of the
/// margin long, a box of that width and 0.7 of the row high, the marker.

void TLegend::PaintPrimitives()
{
   const Int_t nRows = GetNRows();
   if (nRows == 0 || !gPad) return;
   TVirtualPadPainter *painter = gPad->GetPainter();

   const Double_t x1ndc = fX1NDC, x2ndc = fX2NDC, y2ndc = fY2NDC;
   // The margin is a share of the legend's width divided among the columns: a fraction of 0.25 of
   // a box 0.4 wide with 2 columns gives 0.05 each.
   const Double_t margin = fMargin * (x2ndc - x1ndc) / fNColumns;
   const Double_t boxw = margin * 0.35;
   const Double_t yspace = (fY2NDC - fY1NDC) / nRows;
   const Double_t yspace2 = yspace / 2.;
   // The fitted size is stored in the legend while painting; putting the old one back at the end
   // lets a size of 0 be fitted afresh on the next paint.
   const Float_t saveSize = GetTextSize();
   if (GetTextSize() == 0) SetTextSize(gStyle->GetLegendTextSize());
   Double_t textsize = GetTextSize();
   Bool_t autosize = kFALSE;
   // Only the columns that hold an entry have a width: the others add
   // nothing to the sums and no entry is placed after them, so a column
   // count far beyond the entries (a corrupt file's) costs no memory.
   Int_t nEntries = 0;
   for (TObject *obj : *fPrimitives)
      if (!IsHeader(*static_cast<TLegendEntry *>(obj))) ++nEntries;
   // The column index stays within this size: entries fill columns from the left, so 3 entries in
   // 1000 columns reach only indices 0 to 2.
   std::vector<Double_t> columnWidths(std::size_t(std::max(1, std::min(fNColumns, nEntries))), 0.);

   if (textsize == 0) {
      autosize = kTRUE;
      textsize = (1. - fEntrySeparation) * yspace;
      Double_t maxWidth = 0, maxHeight = 0;
      Int_t column = 0;
      for (TObject *obj : *fPrimitives) {
         const auto &entry = *static_cast<TLegendEntry *>(obj);
         TLatex text = EntryText(entry, GetTextFont(), kTRUE, textsize);
         maxHeight = std::max(maxHeight, text.GetYsize());
         if (IsHeader(entry)) {
            maxWidth = std::max(maxWidth, text.GetXsize());
         } else {
            columnWidths[column] = std::max(columnWidths[column], text.GetXsize());
            column = (column + 1) % fNColumns;
         }
         Double_t total = 0;
         for (Double_t w : columnWidths) total += w;
         maxWidth = std::max(maxWidth, total);
      }
      // Label heights are in pad coordinates, so dividing by the pad's y range turns them into a
      // text size.
      textsize = std::min(textsize, maxHeight / (gPad->GetY2() - gPad->GetY1()));
      const Double_t free = fNColumns > 1 ? 1.0 - fMargin - fColumnSeparation : 1.0 - fMargin;
      // Scales the size by available over needed width, and min keeps it from growing. For one
      // column, a margin of 0.25, a box 0.4 wide and a widest label of 0.6, the factor is 0.4 *
      // 0.75 / 0.6 = 0.5.
      if (maxWidth > 0) textsize = std::min(textsize, textsize * (fX2 - fX1) * free / maxWidth);
      SetTextSize(textsize);
   }

   // Column widths in NDC, each with its margin.
   {
      Int_t column = 0;
      std::fill(columnWidths.begin(), columnWidths.end(), 0.);
      for (TObject *obj : *fPrimitives) {
         const auto &entry = *static_cast<TLegendEntry *>(obj);
         if (IsHeader(entry)) continue;
         // Measured again because the size may have changed and because an entry's own size,
         // ignored in the fit, counts here.
         TLatex text = EntryText(entry, GetTextFont(), autosize,
                                 entry.GetTextSize() == 0 ? textsize : entry.GetTextSize());
         columnWidths[column] = std::max(columnWidths[column], text.GetXsize());
         column = (column + 1) % fNColumns;
      }
      Double_t total = 0;
      for (Double_t w : columnWidths) total += w;
      // Enlarging the total leaves room for margins and gaps. With a margin of 0.25, a separation
      // of 0.05 and 2 columns measuring 0.3 and 0.1, the total becomes 0.571 and the labels get
      // 0.525 and 0.175 of the width; adding 0.25 and 0.05 fills it.
      total /= fNColumns > 1 ? 1.0 - fMargin - fColumnSeparation : 1.0 - fMargin;
      for (Double_t &w : columnWidths) w = (total > 0 ? w / total * (x2ndc - x1ndc) : 0) + margin;
   }

   const Double_t padW = gPad->GetX2() - gPad->GetX1();
   const Double_t padH = gPad->GetY2() - gPad->GetY1();
   // Starts half a row above the top, so the first step down lands on the centre of the first row:
   // 0.95, then 0.85 for a top of 0.9 and rows of 0.1.
   Double_t ytext = y2ndc + 0.5 * yspace;
   Int_t column = 0;
   for (TObject *obj : *fPrimitives) {
      auto &entry = *static_cast<TLegendEntry *>(obj);
      if (column == 0) ytext -= yspace;

      const Short_t talign = entry.GetTextAlign();
      const Float_t tangle = entry.GetTextAngle();
      const Color_t tcolor = entry.GetTextColor();
      Font_t tfont = entry.GetTextFont();
      const Float_t tsize = entry.GetTextSize();
      // A 0 in the entry means the legend's value. Alignment, angle, colour and size are filled in
      // for the label only and then put back, so later changes to the legend still reach the
      // entry.
      if (talign == 0) entry.SetTextAlign(GetTextAlign());
      if (tangle == 0) entry.SetTextAngle(GetTextAngle());
      if (tcolor == 0) entry.SetTextColor(GetTextColor());
      if (tfont == 0) {
         tfont = GetTextFont();
         if (autosize && tfont % 10 == 3) --tfont;
         entry.SetTextFont(tfont);
      }
      if (tsize == 0) entry.SetTextSize(GetTextSize());

      const Bool_t header = IsHeader(entry);
      Double_t x1 = x1ndc, x2 = x2ndc;
      Double_t entrymargin = margin;
      if (header) {
         entrymargin = margin / 10.;
      } else if (fNColumns > 1) {
         for (Int_t i = 0; i < column; i++) x1 += columnWidths[i] + fColumnSeparation * (x2ndc - x1ndc) / (fNColumns - 1);
         x2 = x1 + columnWidths[column];
         // Moves on to the next entry's column already; from here on x1 and x2 hold this entry's
         // place. A header leaves the column alone, so the entry after it starts a new row.
         column = (column + 1) % fNColumns;
      }
      const Int_t halign = entry.GetTextAlign() / 10;
      const Int_t valign = entry.GetTextAlign() % 10;
      Double_t x = 0, y = 0;
      if (halign == 1) x = x1 + entrymargin;
      if (halign == 2) x = 0.5 * ((x1 + entrymargin) + x2);
      if (halign == 3) x = x2 - entrymargin / 10.;
      if (valign == 1) y = ytext - (1. - fEntrySeparation) * yspace2;
      if (valign == 3) y = ytext + (1. - fEntrySeparation) * yspace2;
      // Centred labels too tall for half a row sit on a lowered base line.
      if (valign == 2) {
         Double_t sizeNDC = textsize;
         // Turns a size in pixels into a fraction of the pad height: 20 pixels in a pad 500 high
         // are 0.04.
         if (tfont % 10 == 3) sizeNDC = textsize / (gPad->GetAbsHNDC() * gPad->GetWh());
         if (yspace2 < sizeNDC) {
            entry.SetTextAlign(10 * halign + 1);
            y = ytext - (1. - fEntrySeparation) * yspace2 / 2.;
         } else {
            y = ytext;
         }
      }
      TLatex text(x, y, entry.GetLabel());
      text.SetNDC();
      entry.TAttText::Copy(text);
      text.Paint();

      entry.SetTextAlign(talign);
      entry.SetTextAngle(tangle);
      entry.SetTextColor(tcolor);
      entry.SetTextFont(tfont);
      entry.SetTextSize(tsize);

      // Headers have no symbol. The label's attributes are already restored at this point, so
      // skipping the rest is harmless.
      if (header || !painter) continue;
      TString opt = entry.GetOption();
      opt.ToLower();
      TObject *eobj = entry.GetObject();
      const Double_t xsym = x1 + margin / 2.;
      const Double_t ysym = ytext;

      if (opt.Contains("f")) {
         // The cast gives null for a missing object or one without fill attributes, and the
         // entry's own then apply. Copied attributes stay in the entry after painting, so it keeps
         // the last look of an object removed later; lines and markers work alike.
         if (auto *fill = dynamic_cast<TAttFill *>(eobj)) fill->Copy(entry);
         Double_t xf[4] = {xsym - boxw, xsym + boxw, xsym + boxw, xsym - boxw};
         Double_t yf[4] = {ysym - yspace * 0.35, ysym - yspace * 0.35, ysym + yspace * 0.35, ysym + yspace * 0.35};
         for (Int_t i = 0; i < 4; i++) {
            // The corners are computed in NDC, but the painter takes pad coordinates: 0.5 on a pad
            // from -10 to 10 becomes 0.
            xf[i] = gPad->GetX1() + xf[i] * padW;
            yf[i] = gPad->GetY1() + yf[i] * padH;
         }
         entry.TAttFill::Copy(*painter);
         painter->DrawFillArea(4, xf, yf);
      }
      if (opt.Contains("l") || opt.Contains("f")) {
         if (auto *line = dynamic_cast<TAttLine *>(eobj)) line->Copy(entry);
         TLine entryline(xsym - boxw, ysym, xsym + boxw, ysym);
         entryline.SetNDC();
         entry.TAttLine::Copy(entryline);
         // A fill alone gets its four edges drawn; "l" together with "f" gives a line through the
         // middle of the box instead.
         if (opt.Contains("f") && !opt.Contains("l")) {
            entryline.PaintLineNDC(xsym - boxw, ysym + yspace * 0.35, xsym + boxw, ysym + yspace * 0.35);
            entryline.PaintLineNDC(xsym - boxw, ysym - yspace * 0.35, xsym + boxw, ysym - yspace * 0.35);
            entryline.PaintLineNDC(xsym + boxw, ysym - yspace * 0.35, xsym + boxw, ysym + yspace * 0.35);
            entryline.PaintLineNDC(xsym - boxw, ysym - yspace * 0.35, xsym - boxw, ysym + yspace * 0.35);
         } else {
            entryline.Paint();
         }
      }
      // Painted last so that the marker lies on top of the line and the fill.
      if (opt.Contains("p")) {
         if (auto *marker = dynamic_cast<TAttMarker *>(eobj)) marker->Copy(entry);
         const Double_t xm = gPad->GetX1() + xsym * padW;
         const Double_t ym = gPad->GetY1() + ysym * padH;
         entry.TAttMarker::Copy(*painter);
         painter->DrawPolyMarker(1, &xm, &ym);
      }
   }
   SetTextSize(saveSize);
}
