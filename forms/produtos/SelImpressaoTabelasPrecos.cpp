/*
 * Builds two report selection dialogs on one base form and turns their boxes into the name=value
 * lines and the title of a price list. Each constructor lays out its boxes and ties them to named
 * lookups; after that the boxes hold the choices, read afresh whenever Linhas or Titulo runs.
 * Those overrides are how the base form gets at the choices. The functions at the end show a
 * dialog modally and free it on return.
 */
#include "forms/produtos/SelImpressaoTabelasPrecos.h"

#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TSelImpressaoTabelasPrecos, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelPrecos2Tabelas, TSelRelatorioNotas, )

namespace {

// "Tabelas de Preços ", then the brand and the group chosen.
std::string TituloTabelas(TKvDbLookupComboBox& Marca, TKvDbLookupComboBox& Grupo) {
  // A box with key 0 adds nothing, so with neither brand nor group chosen the title stays at its
  // fixed part.
  std::string Titulo = "Tabelas de Preços ";
  if (ChaveDaCaixa(Marca)) Titulo += "Marca: " + DescricaoDaCaixa(Marca);
  if (ChaveDaCaixa(Grupo)) Titulo += "Grupo: " + DescricaoDaCaixa(Grupo);
  return Titulo;
}

// The boxes start ticked, so an untouched form covers both kinds and passes the kind check in
// ValidaSelecao.
TKvCheckBox* Caixa(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption) {
  auto* C = new TKvCheckBox(&Form);
  C->SetName(Nome);
  C->SetCaption(Caption);
  C->SetChecked(true);
  Disposicao.Campo("", *C, 130);
  return C;
}

// Gives the trimmed text shown in the box and not its key; the range bounds in Linhas are compared
// by code, for which a key would be no use.
std::string Texto(TKvDbLookupComboBox& Caixa) { return Utf8::Apara(Caixa.LeText()); }

}  // namespace

TSelImpressaoTabelasPrecos::TSelImpressaoTabelasPrecos(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelImpressaoTabelasPrecos");
  SetCaption("Seleção Impressão Tabelas de Preço");
  TDisposicao Disposicao(*this, 120, 16);
  DBLCProdutoInicial = CaixaLookup(*this, Disposicao, "DBLCProdutoInicial", "Produto Inicial", "GradeProdutos");
  DBLCProdutoFinal = CaixaLookup(*this, Disposicao, "DBLCProdutoFinal", "Produto Final", "GradeProdutos");
  DBLCTabelaInicial = CaixaLookup(*this, Disposicao, "DBLCTabelaInicial", "Tabela Inicial", "TabelaPrecoVenda");
  DBLCTabelaFinal = CaixaLookup(*this, Disposicao, "DBLCTabelaFinal", "Tabela Final", "TabelaPrecoVenda");
  Disposicao.Linha();
  EDAtualizacaoInicial = EditData(*this, Disposicao, "EDAtualizacaoInicial", "Atualização");
  EDAtualizacaoFinal = EditData(*this, Disposicao, "EDAtualizacaoFinal", "a");
  for (TKvEditDate* Data : {EDAtualizacaoInicial, EDAtualizacaoFinal}) Data->SetAnoQuatroCasa(false);
  DBLCGrupo = CaixaLookup(*this, Disposicao, "DBLCGrupo", "Grupo Produto", "GrupoProdutos");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  Disposicao.Linha();
  CKComercializado = Caixa(*this, Disposicao, "CKComercializado", "Comercializado");
  CKServico = Caixa(*this, Disposicao, "CKServico", "Serviço");
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 52);
  Termina(Disposicao);
}

// Required fields are checked first, so their message comes before the one about the kind. One
// ticked kind is enough; with both unticked the form stays on screen and the focus goes to the
// first of the two boxes.
bool TSelImpressaoTabelasPrecos::ValidaSelecao() {
  if (!ValidaCamposObrigatorios(*this)) return false;
  if (CKComercializado->Checked() || CKServico->Checked()) return true;
  Mensagem("Tipo de Produto não definido.", 1);
  FocusControl(CKComercializado);
  return false;
}

// The product codes reach the layout as quoted values, a quote doubled.
std::vector<std::string> TSelImpressaoTabelasPrecos::Linhas() {
  // A box without a choice still yields a line, with key 0: brand key 7 gives iFK_Marcas='7', no
  // brand gives iFK_Marcas='0'.
  const auto Chave = [](const char* Nome, TKvDbLookupComboBox& Caixa) {
    return std::string(Nome) + "='" + std::to_string(ChaveDaCaixa(Caixa)) + "'";
  };
  // Both states are written out, so an unticked "Serviço" sends sServico='N' and does not drop the
  // line.
  const auto Marcada = [](const char* Nome, const TKvCheckBox& Caixa) {
    return std::string(Nome) + (Caixa.Checked() ? "='S'" : "='N'");
  };
  // The names left of the equals sign are the contract with the report layout and must match it
  // letter by letter. The price table bounds go unquoted, unlike the product bounds: a table shown
  // as 5 gives iCodigoInicial=5, and an empty box leaves nothing after the sign.
  return {LinhaEmpresa(),
          LinhaGrupo(),
          "iCodigoInicial=" + Texto(*DBLCTabelaInicial),
          "iCodigoFinal=" + Texto(*DBLCTabelaFinal),
          "sProdutoInicial=" + TextoSql(Texto(*DBLCProdutoInicial)),
          "sProdutoFinal=" + TextoSql(Texto(*DBLCProdutoFinal)),
          LinhaData("dAtualizacaoInicial", *EDAtualizacaoInicial),
          LinhaData("dAtualizacaoFinal", *EDAtualizacaoFinal),
          Chave("iFK_Grupo", *DBLCGrupo),
          Chave("iFK_Marcas", *DBLCMarca),
          Marcada("sComercializado", *CKComercializado),
          Marcada("sServico", *CKServico)};
}

std::string TSelImpressaoTabelasPrecos::Titulo() { return TituloTabelas(*DBLCMarca, *DBLCGrupo); }

TSelRelPrecos2Tabelas::TSelRelPrecos2Tabelas(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelPrecos2Tabelas");
  SetCaption("Seleção Impressão Tabelas de Preço");
  TDisposicao Disposicao(*this, 120, 16);
  DBLCTabela1 = CaixaLookup(*this, Disposicao, "DBLCTabela1", "Tabela Preço 1", "TabelaPrecoVenda");
  DBLCTabela2 = CaixaLookup(*this, Disposicao, "DBLCTabela2", "Tabela Preço 2", "TabelaPrecoVenda");
  // Both tables are marked required because the list sets one beside the other; this class adds no
  // ValidaSelecao of its own.
  for (TKvDbLookupComboBox* Tabela : {DBLCTabela1, DBLCTabela2}) Tabela->Kovra()->SetObrigatorio(true);
  DBLCGrupo = CaixaLookup(*this, Disposicao, "DBLCGrupo", "Grupo Produto", "GrupoProdutos");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 212);
  Termina(Disposicao);
}

// The two tables are sent by key, since each is one exact choice, while the other dialog sends the
// shown codes as the ends of a range.
std::vector<std::string> TSelRelPrecos2Tabelas::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_TabelaPreco1", *DBLCTabela1),
          LinhaChave("iFK_TabelaPreco2", *DBLCTabela2),
          LinhaChave("iFK_Grupo", *DBLCGrupo),
          LinhaChave("iFK_Marcas", *DBLCMarca)};
}

std::string TSelRelPrecos2Tabelas::Titulo() { return TituloTabelas(*DBLCMarca, *DBLCGrupo); }

void AbreSelImpressaoTabelasPrecos(TComponent* Dono) {
  // The pointer frees the form as soon as the modal call ends, even though Dono is given as its
  // owner. The modal result is not used.
  std::unique_ptr<TSelImpressaoTabelasPrecos> Form(new TSelImpressaoTabelasPrecos(Dono));
  ExibeModal(*Form);
}

void AbreSelRelPrecos2Tabelas(TComponent* Dono) {
  std::unique_ptr<TSelRelPrecos2Tabelas> Form(new TSelRelPrecos2Tabelas(Dono));
  ExibeModal(*Form);
}
