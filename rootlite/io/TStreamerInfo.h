// How one class is laid out on file: its version, its checksum and its
// elements (bases, then members) in streaming order. A file carries the
// StreamerInfo of every class written in it, so that a reader (ROOT of any
// version, JSROOT) decodes the objects through them.
#ifndef ROOT_TStreamerInfo
#define ROOT_TStreamerInfo

#include "TStreamerElement.h"

#include <list>
#include <vector>

class TBufferFile;
class TStreamerInfo;

// The StreamerInfo of every class met so far, in the order met.
using TStreamerInfoList_t = std::list<TStreamerInfo>;

class TStreamerInfo {
public:
   TStreamerInfo(const char *className, Int_t classVersion) : fName(className), fClassVersion(classVersion) {}

   const char *GetName() const { return fName.Data(); }
   Int_t GetClassVersion() const { return fClassVersion; }
   const std::vector<TStreamerElement> &GetElements() const { return fElements; }
   void AddElement(const TStreamerElement &element) { fElements.push_back(element); }

   // ROOT's checksum of the class (TStreamerInfo::GetCheckSum with
   // TClass::kLatestCheckSum): the class name, the bases' names and
   // checksums, each member's name and normalised type; infos holds the
   // bases.
   UInt_t GetCheckSum(const TStreamerInfoList_t &infos) const;

   // Writes the StreamerInfo as TStreamerInfo::Streamer does.
   void Streamer(TBufferFile &b, const TStreamerInfoList_t &infos) const;

   static const TStreamerInfo *Find(const TStreamerInfoList_t &infos, const char *className);

private:
   TString fName;
   Int_t fClassVersion;
   std::vector<TStreamerElement> fElements;
};

#endif
