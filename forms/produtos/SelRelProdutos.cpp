/*
 * Builds the filter dialog used for both the product report and the product export, on top of the
 * common report selection form. The constructor lays out the controls and ends with Termina.
 * Linhas then turns the choices into name=value parameter lines and Titulo turns some of them into
 * a heading. Both read the controls at the moment they are called, so they follow what the user
 * has chosen by then.
 */
#include "forms/produtos/SelRelProdutos.h"

#include <memory>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TSelRelProdutos, TSelRelatorioNotas, )

namespace {

// The product code as shown, a value of the table or nothing.
std::string CodigoProduto(TKvDbLookupComboBox& Caixa) {
  // The key is tested first because with nothing chosen the lookup's data has no row that stands
  // for a choice. An empty code leaves that end of the product range without a value.
  return ChaveDaCaixa(Caixa) == 0 ? std::string() : Caixa.Dados().FieldByName("CODIGOPRODUTO").AsString();
}

}  // namespace

// One form serves both uses; Exporta changes only the caption, the button text and the Exportacao
// flag, so the filters are the same for a report and an export.
TSelRelProdutos::TSelRelProdutos(TComponent* AOwner, bool Exporta) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelProdutos");
  SetCaption(Exporta ? "Seleção de Produtos para Exportação" : "Seleção para Relatório de Produtos");
  Exportacao = Exporta;
  if (Exporta) BtnImprime->SetCaption("&Exporta");
  TDisposicao Disposicao(*this, 140, 16);
  DBLCProdutoInicial =
      CaixaComDescricao(*this, Disposicao, "DBLCProdutoInicial", "Produto Inicial", "ProdutosRelatorio", 260, "");
  DBLCProdutoFinal =
      CaixaComDescricao(*this, Disposicao, "DBLCProdutoFinal", "Produto Final", "ProdutosRelatorio", 260, "");
  for (TKvDbLookupComboBox* C : {DBLCProdutoInicial, DBLCProdutoFinal}) C->AtribuiMinimoParaSelect(3);
  Disposicao.Linha();
  EDCadastroInicial = EditData(*this, Disposicao, "EDCadastroInicial", "Data Cadastro Inicial");
  EDCadastroFinal = EditData(*this, Disposicao, "EDCadastroFinal", "Final");
  for (TKvEditDate* E : {EDCadastroInicial, EDCadastroFinal}) E->SetAnoQuatroCasa(false);
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 260,
                                       "Todos os Grupos");
  DBLCTipoGrade =
      CaixaComDescricao(*this, Disposicao, "DBLCTipoGrade", "Grade Produto", "TiposGrade", 260, "Todas as Grades");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 260, "Todas as Marcas");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 260,
                                     "Todos os Fornecedores");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes", 260, "Todos os Clientes");
  for (TKvDbLookupComboBox* C : {DBLCFornecedor, DBLCCliente}) C->AtribuiMinimoParaSelect(2);
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 260,
                                      "Todos os Tipos de Produto");
  Disposicao.Linha();
  // Opens with active products included and inactive ones left out.
  CKAtivos = CaixaMarcacao(*this, Disposicao, "CKAtivos", "Ativos", true, 100);
  CKInativos = CaixaMarcacao(*this, Disposicao, "CKInativos", "Inativos", false, 100);
  DBLCConfiguracao = CaixaLookup(*this, Disposicao, "DBLCConfiguracao", "Configuração", "LayoutsProdutos");
  // Narrows the list of layouts by whether the store works with product grids. Any setting other
  // than "S", an empty one included, counts as "N".
  DBLCConfiguracao->Params.ParamByName("CPORGRADE").Value =
      TValor::Texto(CampoConfiguracaoLoja("GradeProduto").AsString() == "S" ? "S" : "N");
  DBLCConfiguracao->Kovra()->SetObrigatorio(true);
  // The routine gets the layout chosen now, and its answer goes back to the lookup through Chave.
  DBLCConfiguracao->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada("AbreCadConfigRelatorios", this, ChaveDaCaixa(*DBLCConfiguracao));
  };
  // Comes last, once all the controls have been placed in the layout.
  Termina(Disposicao);
}

// Each line is a parameter name, "=" and its value; for company 3 the first is "iFK_Empresas=3".
// The names must match what the report reads. The product range goes by code and not by key, and
// as text it passes through TextoSql. The chosen layout is not among these lines.
std::vector<std::string> TSelRelProdutos::Linhas() {
  const TKvAmbiente& A = KvAmbiente();
  return {"iFK_Empresas=" + std::to_string(A.PkEmpresa()),
          "iFK_GrupoEmpresas=" + std::to_string(A.PkGrupoEmpresas),
          "sCodigoInicial=" + TextoSql(CodigoProduto(*DBLCProdutoInicial)),
          "sCodigoFinal=" + TextoSql(CodigoProduto(*DBLCProdutoFinal)),
          LinhaData("dInicial", *EDCadastroInicial),
          LinhaData("dFinal", *EDCadastroFinal),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFk_Marcas", *DBLCMarca),
          LinhaMarcacao("sIncluiAtivos", *CKAtivos),
          LinhaMarcacao("sIncluiInativos", *CKInativos),
          LinhaChave("iFK_GrupoProduto", *DBLCGrupoProduto),
          LinhaChave("iFK_TipoGrade", *DBLCTipoGrade),
          LinhaChave("iFK_Fornecedor", *DBLCFornecedor),
          LinhaChave("iFK_Cliente", *DBLCCliente)};
}

// Adds only the filters that have a choice, in a fixed order: brand X and group Y give "Produtos -
// Marca: X - Grupo: Y". The other filters, such as dates, client or product type, narrow the
// result without showing in the title.
std::string TSelRelProdutos::Titulo() {
  std::string T = "Produtos";
  if (ChaveDaCaixa(*DBLCMarca) != 0) T += " - Marca: " + DescricaoDaCaixa(*DBLCMarca);
  if (ChaveDaCaixa(*DBLCFornecedor) != 0) T += " - Fornec: " + DescricaoDaCaixa(*DBLCFornecedor);
  if (ChaveDaCaixa(*DBLCGrupoProduto) != 0) T += " - Grupo: " + DescricaoDaCaixa(*DBLCGrupoProduto);
  return T;
}

// Only the value 1 opens the export; any other number opens the report. The modal result is not
// used, and the form is freed on return.
void AbreSelRelProdutos(TComponent* Dono, int Exporta) {
  std::unique_ptr<TSelRelProdutos> Form(new TSelRelProdutos(Dono, Exporta == 1));
  ExibeModal(*Form);
}
