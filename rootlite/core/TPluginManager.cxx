/*
 * Picks a plugin handler by base class name and URI, then loads its library through a registered
 * function. The manager owns its handlers and searches them in the order they were added. Loaders
 * sit in a separate static map keyed by plugin name, so they may be registered before or after the
 * handlers that name them, but must be there when LoadPlugin runs.
 */
#include "TPluginManager.h"

#include "TRegexp.h"

#include <map>
#include <string>

namespace {
std::map<std::string, TPluginManager::Loader_t> &Loaders()
{
   // Created on first use, so SetLoader also works from static initialisers in other files,
   // whatever their order.
   static std::map<std::string, TPluginManager::Loader_t> loaders;
   return loaders;
}
} // namespace

TPluginHandler::TPluginHandler(const char *base, const char *regexp, const char *className, const char *pluginName,
                               const char *ctor, const char *origin)
   : fBase(base), fRegexp(regexp), fClass(className), fPlugin(pluginName), fCtor(ctor), fOrigin(origin)
{
}

Bool_t TPluginHandler::CanHandle(const char *base, const char *uri) const
{
   if (fBase != base) return kFALSE;
   // Without a URI the base alone decides, whatever the regexp.
   if (!uri || fRegexp == "*") return kTRUE;
   return TString(uri).Index(TRegexp(fRegexp)) != kNPOS;
}

Int_t TPluginHandler::CheckPlugin() const { return TPluginManager::GetLoader(fPlugin) ? 0 : -1; }

Int_t TPluginHandler::LoadPlugin()
{
   TPluginManager::Loader_t loader = TPluginManager::GetLoader(fPlugin);
   return loader ? loader() : -1;
}

TPluginManager::~TPluginManager()
{
   for (TPluginHandler *h : fHandlers) delete h;
}

void TPluginManager::AddHandler(const char *base, const char *regexp, const char *className, const char *pluginName,
                                const char *ctor, const char *origin)
{
   // Removing the earlier handler first keeps a pair of base and regexp from being listed twice.
   // Pointers to the removed handler become invalid.
   RemoveHandler(base, regexp);
   fHandlers.push_back(new TPluginHandler(base, regexp ? regexp : "*", className, pluginName, ctor ? ctor : "",
                                          origin ? origin : "Interactive"));
}

void TPluginManager::RemoveHandler(const char *base, const char *regexp)
{
   for (auto it = fHandlers.begin(); it != fHandlers.end();) {
      // A null regexp selects each handler of base.
      if ((*it)->fBase == base && (!regexp || (*it)->fRegexp == regexp)) {
         delete *it;
         it = fHandlers.erase(it);
      } else {
         ++it;
      }
   }
}

TPluginHandler *TPluginManager::FindHandler(const char *base, const char *uri)
{
   for (TPluginHandler *h : fHandlers)
      if (h->CanHandle(base, uri)) return h;
   return nullptr;
}

void TPluginManager::SetLoader(const char *pluginName, Loader_t loader) { Loaders()[pluginName] = loader; }

TPluginManager::Loader_t TPluginManager::GetLoader(const char *pluginName)
{
   // Uses find() because [] would insert an empty entry for an unknown name.
   auto it = Loaders().find(pluginName);
   return it == Loaders().end() ? nullptr : it->second;
}

TPluginManager *TPluginManager::Instance()
{
   static TPluginManager manager;
   return &manager;
}
