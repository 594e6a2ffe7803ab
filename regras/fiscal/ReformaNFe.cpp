#include "regras/fiscal/ReformaNFe.h"

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "regras/impostos/TributosReforma.h"

TAliquotasReforma AliquotasReformaDoAno(TClientDataSet& Linhas, int Ano) {
  TAliquotasReforma A;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) {
    if (Linhas.FieldByName("ANO").AsInteger() != Ano || !Utf8::Apara(Linhas.FieldByName("CLASSEIS").AsString()).empty())
      continue;
    const std::string Tributo = Utf8::Apara(Linhas.FieldByName("TRIBUTO").AsString());
    const Currency Aliquota = Linhas.FieldByName("ALIQUOTA").AsCurrency();
    if (Tributo == "IBSUF") A.IBSUF = Aliquota;
    if (Tributo == "IBSMUN") A.IBSMun = Aliquota;
    if (Tributo == "CBS") A.CBS = Aliquota;
  }
  return A;
}

bool CstComGrupoIBSCBS(std::string_view CST) { return CstTemGrupoIBSCBS(CST); }
