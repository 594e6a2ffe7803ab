#include "forms/faturamento/SelecaoRelatorio.h"

#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"

TKvDbLookupComboBox* CaixaLookup(TForm& Form, TDisposicao& Disposicao, const std::string& Nome,
                                 const std::string& Caption, const std::string& Lookup, int Largura) {
  auto* Caixa = new TKvDbLookupComboBox(&Form);
  Caixa->SetName(Nome);
  Disposicao.Linha().Campo(Caption, *Caixa, Largura)->SetName("Lb" + Nome.substr(4));
  ConfiguraLookup(*Caixa, ProcuraLookup(Lookup));
  return Caixa;
}

TKvDbLookupComboBox* CaixaConfiguracao(TForm& Form, TDisposicao& Disposicao, int Grupo) {
  TKvDbLookupComboBox* Caixa =
      CaixaLookup(Form, Disposicao, "DBLCConfiguracao", "Configuração", "LayoutsGrupoRelatorio");
  Caixa->Params.ParamByName("FK_GRUPOSRELATORIOS").Value = TValor::Inteiro32(Grupo);
  Caixa->Kovra()->SetObrigatorio(true);
  return Caixa;
}

TKvEditDate* EditData(TForm& Form, TDisposicao& Disposicao, const std::string& Nome, const std::string& Caption) {
  auto* Edit = new TKvEditDate(&Form);
  Edit->SetName(Nome);
  Edit->SetAnoQuatroCasa(true);
  Disposicao.Campo(Caption, *Edit, 90)->SetName("Lb" + Nome.substr(2));
  return Edit;
}

int ChaveDaCaixa(TKvDbLookupComboBox& Caixa) {
  if (Utf8::Apara(Caixa.LeText()).empty() || !Caixa.ValidaConteudo()) return 0;
  return Caixa.Dados().FieldByName("PK").AsInteger();
}

std::string LinhaChave(const std::string& Nome, TKvDbLookupComboBox& Caixa) {
  return Nome + "=" + std::to_string(ChaveDaCaixa(Caixa));
}

std::string LinhaData(const std::string& Nome, const TKvCustomEditDate& Edit) {
  return Nome + "='" + Edit.FormataData("dd.mm.yyyy") + "'";
}

std::string TextoSql(const std::string& Texto) {
  std::string R = "'";
  for (char C : Texto) R += C == '\'' ? std::string("''") : std::string(1, C);
  return R + "'";
}
