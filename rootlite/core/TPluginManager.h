// The plugin manager: which class of which library extends a base class
// for a URI (ROOT's TPluginManager, without macros or .rootrc records).
// Handlers are added at run time with AddHandler, as the graphics library
// adds its picture writers; LoadPlugin loads a handler's library through
// the loader that library's stub registered for it.
#ifndef ROOT_TPluginManager
#define ROOT_TPluginManager

#include "TObject.h"
#include "TString.h"

#include <vector>

class TPluginHandler : public TObject {
public:
   const char *ClassName() const override { return "TPluginHandler"; }
   const char *GetClass() const { return fClass; }
   const char *GetBase() const { return fBase; }
   const char *GetRegexp() const { return fRegexp; }
   const char *GetPlugin() const { return fPlugin; }
   const char *GetCtor() const { return fCtor; }
   // 0 when the handler's library can be loaded, -1 when it cannot.
   Int_t CheckPlugin() const;
   // Loads the handler's library: 0 on success, -1 otherwise.
   Int_t LoadPlugin();

private:
   friend class TPluginManager;
   TPluginHandler(const char *base, const char *regexp, const char *className, const char *pluginName,
                  const char *ctor, const char *origin);
   // "*" handles every URI, anything else is a regular expression that
   // must match in the URI.
   Bool_t CanHandle(const char *base, const char *uri) const;

   TString fBase;
   TString fRegexp;
   TString fClass;
   TString fPlugin;
   TString fCtor;
   TString fOrigin;
};

class TPluginManager : public TObject {
public:
   // How a plugin library is loaded: 0 on success, -1 otherwise.
   using Loader_t = Int_t (*)();

   ~TPluginManager() override;
   const char *ClassName() const override { return "TPluginManager"; }

   // A handler for base and regexp replaces one added before.
   void AddHandler(const char *base, const char *regexp, const char *className, const char *pluginName,
                   const char *ctor = nullptr, const char *origin = nullptr);
   void RemoveHandler(const char *base, const char *regexp = nullptr);
   // The first handler of base that can handle uri, or null.
   TPluginHandler *FindHandler(const char *base, const char *uri = nullptr);

   // The framework's libraries say how their plugin library is loaded.
   static void SetLoader(const char *pluginName, Loader_t loader);
   static Loader_t GetLoader(const char *pluginName);

   static TPluginManager *Instance();

private:
   std::vector<TPluginHandler *> fHandlers;
};

#define gPluginMgr (TPluginManager::Instance())

#endif
