#include "forms/fiscal/ComponentesGNRE.h"

#include "fiscal/gnre/GNREGuiaRL.h"
#include "fiscal/gnre/VEZuGNRE.h"

struct TComponentesGNRE {
  TVEZuGNRE GNRE;
  TVEZuGNREGuiaRL GNREGuia;
};

void TLiberaComponentesGNRE::operator()(TComponentesGNRE* Componentes) const { delete Componentes; }

TComponentesGNREPtr CriaComponentesGNRE(const std::string& Credito) {
  TComponentesGNREPtr C(new TComponentesGNRE);
  C->GNRE.Configuracoes().Geral().AtribuiVersaoDF(ve200);
  C->GNRE.Configuracoes().Arquivos().SalvarApenasGNREProcessadas = true;
  C->GNRE.Configuracoes().WebServices().AtribuiUF("SP");
  C->GNRE.AtribuiGNREGuia(&C->GNREGuia);
  TVEZuGNREGuiaRL& Guia = C->GNREGuia;
  Guia.TamanhoPapel = tpA4;
  Guia.NumCopias = 1;
  Guia.MostrarPreview = false;
  Guia.MostrarStatus = true;
  Guia.MargemSuperior = 0.8;
  Guia.MargemInferior = 0.8;
  Guia.MargemEsquerda = 0.6;
  Guia.MargemDireita = 0.51;
  Guia.Sistema = Credito;
  return C;
}

TVEZuGNRE& ComponenteGNRE(TComponentesGNRE& Componentes) { return Componentes.GNRE; }

TVEZuGNREGuiaRL& GuiaGNRE(TComponentesGNRE& Componentes) { return Componentes.GNREGuia; }
