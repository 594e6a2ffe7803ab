#pragma once
// The operations form's GNRE component and its guide printout, made apart
// from the NF-e code: the two components' enumerations share names, so no
// file may see both.
#include <memory>
#include <string>

class TVEZuGNRE;
class TVEZuGNREGuiaRL;

struct TComponentesGNRE;
struct TLiberaComponentesGNRE {
  void operator()(TComponentesGNRE* Componentes) const;
};
using TComponentesGNREPtr = std::unique_ptr<TComponentesGNRE, TLiberaComponentesGNRE>;

// Layout 2.00, only processed guides saved, state "SP"; the guide on A4,
// one copy, no preview, the status shown, margins 0.8/0.8/0.6/0.51 and
// Sistema the installation's credit.
TComponentesGNREPtr CriaComponentesGNRE(const std::string& Credito);
TVEZuGNRE& ComponenteGNRE(TComponentesGNRE& Componentes);
TVEZuGNREGuiaRL& GuiaGNRE(TComponentesGNRE& Componentes);
