/*
 * Builds two modal selections for incoming invoices, one by invoice and one by cost centre, and
 * translates their filters into report parameter lines and a title. The variant is fixed at
 * construction: Exporta turns the first into an export, and Modo makes the second work by level,
 * which changes its caption, its layouts and its parameters. The opening functions share one
 * sequence: create the form, apply the rights, adjust the cost centre box, show it, and destroy it
 * on return. The supplier order field and its parameter line are free functions, so other
 * selections can use them too.
 */
#include "forms/compras/SelRelNotasEntrada.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

// Pairs with the KV_CLASSE inside each class declaration; the second argument repeats the base
// class, so the two must change together.
KV_DEFINE_CLASSE(TSelRelNotasEntrada, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelNotasEntradaCentroCusto, TSelRelatorioNotas, )

TKvEditChar* EditPedidoFornecedor(TForm& Form, TDisposicao& Disposicao) {
  // Created with the form as owner; the returned pointer is for reading the field later and must
  // not be deleted by the caller. The control's name is fixed, so one form can hold one such
  // field.
  auto* Edit = new TKvEditChar(&Form);
  Edit->SetName("EdPedidoFornecedor");
  // Linha comes first so that the field opens its own row wherever the caller's layout stands.
  Disposicao.Linha().Campo("Pedido do Fornecedor", *Edit, 200)->SetName("LbPedidoFornecedor");
  return Edit;
}

// The parameter name is written only here, so each selection that calls this sends the field under
// the same name.
std::string LinhaPedidoFornecedor(const TKvEditChar& Edit) { return "sPedidoFornecedor=" + TextoSql(Edit.Text()); }

TSelRelNotasEntrada::TSelRelNotasEntrada(TComponent* AOwner, bool Exporta) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelNotasEntrada");
  // Exporting uses the same filters, the same layout group and the same parameter lines; only this
  // inherited flag and the captions differ.
  Exportacao = Exporta;
  SetCaption(Exporta ? "Seleção de Notas de Entrada para Exportação" : "Seleção para Relatório de Notas de Entrada");
  if (Exporta) BtnImprime->SetCaption("&Exporta");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  DBLCTipoNota =
      CaixaComDescricao(*this, Disposicao, "DBLCTipoNota", "Tipo de Nota", "OpNotaEntrada", 120, "Todos os Tipos de Nota");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCNota = CaixaComDescricao(*this, Disposicao, "DBLCNota", "Nota Fiscal", "NotasEntradaEmpresa", 120,
                               "Todas as Notas Fiscais");
  // One call to Linha for two dates keeps the start and the end of a period side by side, which is
  // why the second is captioned just "a".
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  EDEntradaInicial = EditData(*this, Disposicao, "EDEntradaInicial", "Entrada");
  EDEntradaFinal = EditData(*this, Disposicao, "EDEntradaFinal", "a");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  DBLCGrupoFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCGrupoFornecedor", "Grupo Fornecedor",
                                          "GrupoFornecedores", 120, "Todos os Grupos de Fornecedor");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos de Produto");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120,
                                  "Todos os Produtos");
  EdPedidoFornecedor = EditPedidoFornecedor(*this, Disposicao);
  DBLCOrdemProducao = CaixaComDescricao(*this, Disposicao, "DBLCOrdemProducao", "Ordem de Produção", "OrdensProducao",
                                        120, "Todas as Ordens de Produção");
  Disposicao.Linha();
  // CKConsolidado and DBLCConfiguracao are not declared in this class but inherited; the
  // constructor has to fill them itself, since the base constructor has already run by now.
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 13);
  // Comes last, once every control has gone through the layout.
  Termina(Disposicao);
}

// The text before each "=" is what the report receives, so it is a contract with the layouts and
// not free to tidy. The two selections differ: the period is dEmissaoInicial and dEntradaInicial
// here, but dDataInicial in the cost centre one.
std::vector<std::string> TSelRelNotasEntrada::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          Consolidado(),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaData("dEntradaInicial", *EDEntradaInicial),
          LinhaData("dEntradaFinal", *EDEntradaFinal),
          LinhaChave("iFK_Nota", *DBLCNota),
          LinhaChave("iFK_Entidades", *DBLCFornecedor),
          LinhaChave("iFk_OpNotaFiscal", *DBLCTipoNota),
          LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
          LinhaChave("iFK_OrdemProducao", *DBLCOrdemProducao),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_GrupoFornecedores", *DBLCGrupoFornecedor),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto),
          LinhaPedidoFornecedor(*EdPedidoFornecedor)};
}

// Issue and entry periods are two independent filters, so each gets its own lead text in the
// title.
std::string TSelRelNotasEntrada::Titulo() {
  return "Notas de Entrada" + PeriodoNoTitulo(" - Emissao: ", *EDEmissaoInicial, *EDEmissaoFinal) +
         PeriodoNoTitulo(" - Entrada: ", *EDEntradaInicial, *EDEntradaFinal);
}

// Only an exact "S" means by level; "N", an empty text or a lowercase "s" all give the plain
// variant. PorNivel is set in the initialiser list because the body already uses it for the
// caption.
TSelRelNotasEntradaCentroCusto::TSelRelNotasEntradaCentroCusto(TComponent* AOwner, const std::string& Modo)
    : TSelRelatorioNotas(AOwner), PorNivel(Modo == "S") {
  SetName("SelRelNotasEntradaCentroCusto");
  SetCaption(std::string("Seleção para Relatório de Notas de Entrada por Centro de Custo") + (PorNivel ? " Por Nível" : ""));
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  DBLCTipoNota =
      CaixaComDescricao(*this, Disposicao, "DBLCTipoNota", "Tipo de Nota", "OpNotaEntrada", 120, "Todos os Tipos de Nota");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "ProdutosRelatorio", 120,
                                  "Todos os Produtos");
  // Both relationship checks are turned off for this box alone, the one whose content is sent as a
  // family code and not as a key.
  DBLCProduto->RelacionamentoObrigatorio = false;
  DBLCProduto->ConfirmaNaoRelacionamento = false;
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Periodo Inicial");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Periodo Final");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  CKIncluiUltimoNivel = CaixaMarcacao(*this, Disposicao, "CKIncluiUltimoNivel", "Inclui Último Nível", true, 160);
  // Created in both modes and merely hidden in the plain one, so the pointer is valid either way.
  CKIncluiUltimoNivel->SetVisible(PorNivel);
  // The mode also selects the layouts offered: 57 by level, 124 otherwise. The two sets receive
  // different parameters, so this choice must agree with the condition in Linhas.
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, PorNivel ? 57 : 124);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelNotasEntradaCentroCusto::Linhas() {
  // The product goes as sCodigoFamilia, a quoted text taken from the box by FamiliaDaCaixa, where
  // the invoice selection sends the key iFK_GradeProduto.
  std::vector<std::string> L = {LinhaEmpresa(),
                                LinhaGrupo(),
                                Consolidado(),
                                LinhaData("dDataInicial", *EDInicial),
                                LinhaData("dDataFinal", *EDFinal),
                                LinhaChave("iFK_Entidades", *DBLCFornecedor),
                                LinhaChave("iFk_OpNotaFiscal", *DBLCTipoNota),
                                LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
                                "sCodigoFamilia=" + TextoSql(FamiliaDaCaixa(*DBLCProduto))};
  // Sent only by level: that mode yields ten lines, the plain one nine. The hidden box starts
  // checked, so without this test its value would reach layouts of the plain mode.
  if (PorNivel) L.push_back(LinhaMarcacao("sIncluiUltimoNivel", *CKIncluiUltimoNivel));
  return L;
}

// The dates are joined as the fields show them, with no test for an empty one. By level the title
// reads "Produtos por Centro de Custo Nota Entrada Por Nível ", the first date, " a " and the
// last.
std::string TSelRelNotasEntradaCentroCusto::Titulo() {
  return std::string("Produtos por Centro de Custo Nota Entrada ") + (PorNivel ? "Por Nível " : " ") +
         EDInicial->Text() + " a " + EDFinal->Text();
}

void AbreSelRelNotasEntrada(TComponent* Dono, bool Exporta) {
  // The unique_ptr destroys the form when the function ends, although it also has an owner;
  // nothing may keep a pointer to its controls after that.
  std::unique_ptr<TSelRelNotasEntrada> Form(new TSelRelNotasEntrada(Dono, Exporta));
  Form->AplicaDireitos();
  // Runs after the general rights, so for this box the store's cost centre setting is the later of
  // the two.
  HabilitaCentroCustoLoja(*Form->DBLCCentroCusto);
  ExibeModal(*Form);
}

// Modo is passed on untested; the constructor decides what counts as by level.
void AbreSelRelNotasEntradaCentroCusto(TComponent* Dono, const std::string& Modo) {
  std::unique_ptr<TSelRelNotasEntradaCentroCusto> Form(new TSelRelNotasEntradaCentroCusto(Dono, Modo));
  Form->AplicaDireitos();
  HabilitaCentroCustoLoja(*Form->DBLCCentroCusto);
  ExibeModal(*Form);
}
