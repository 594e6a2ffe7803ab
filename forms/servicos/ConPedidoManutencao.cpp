// "Consulta de Pedidos de de Manutenção": the company's maintenance orders the
// selection's filters find, each with its quotation, items, customer and invoices.
#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/ConServicoManutencao.h"

// Describes and opens the maintenance order query, the counterpart of the quotation one on the
// same base class. Its rows carry two keys, PKPEDIDO for the order and PKORCAMENTO for the
// quotation, and the items follow the first. A caller with filters goes through
// AbreConPedidoManutencao; the definition's Abertura checks a right and starts from empty filters.
// On both paths the filters must be set before Abre, and the form is shown only when Abre
// succeeds.
extern const DefinicaoTela ConPedidoManutencao;

namespace {

class TConPedidoManutencao : public TConServicoManutencao {
public:
  // PKPEDIDO replaces the plain PK of the quotation query as the column that selects the items.
  // The parameter name differs from the one the base tests for, so the item grid here has no
  // APROVADO column.
  explicit TConPedidoManutencao(TComponent* Dono)
      : TConServicoManutencao(Dono, ConPedidoManutencao, "dspItensPedido", "iFK_PedidoManutencao", "PKPEDIDO") {}
};

// The reference cast raises std::bad_cast for a form of another class instead of yielding null, so
// the button handlers need no check.
TConServicoManutencao& ConsultaPedManut(TTelaGenerica& T) { return dynamic_cast<TConServicoManutencao&>(T); }

}  // namespace

void AbreConPedidoManutencao(TComponent* Dono, const TFiltrosServicoManutencao& Filtros) {
  RecarregaConfiguracaoLoja();
  // The pointer destroys the form on every way out, an exception or a failed open included.
  std::unique_ptr<TConPedidoManutencao> Tela(new TConPedidoManutencao(Dono));
  // Replaces the empty filters the base constructor has already set.
  Tela->Prepara(Filtros);
  bool Aberta = false;
  // The lambda writes its result into Aberta by reference; the variable starts false, so an open
  // that yields no success leaves the form unshown.
  ExecutaAguardandoMetodo(Tela.get(), "Preparando Consulta", [&] { Aberta = Tela->Abre(0); });
  if (Aberta) ExibeModal(*Tela);
}

// Fabrica and Abertura build the same class, so a form made either way has the handlers' expected
// type. The order of Filtros is that of the values in the base's Prepara.
extern const DefinicaoTela ConPedidoManutencao{
    .Classe = "TConPedidoManutencao",
    .Caption = "Consulta de Pedidos de de Manutenção",
    .Rotina = "AbreConPedidoManutencao",
    .Argumentos = "",
    .Modulo = "DMConAssistenciaTecnica",
    .Provedor = "dspPedidos",
    .DataSet = "cdsPedidos",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CODIGOPEDIDO", .Titulo = "Código", .Largura = 8},
                {.Campo = "DATAPEDIDO", .Titulo = "Data", .Largura = 10},
                {.Campo = "NUMERODESERIE", .Titulo = "Número de Série", .Largura = 16},
                {.Campo = "CONTROLEPATRIMONIAL", .Titulo = "Contr.Patrimonial", .Largura = 14},
                {.Campo = "GARANTIA", .Titulo = "Gar.", .Largura = 4},
                {.Campo = "NOMECLIENTE", .Titulo = "Cliente", .Largura = 30},
                {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12},
                {.Campo = "DESCRICAOSITUACAO", .Titulo = "Situação", .Largura = 20},
                {.Campo = "CODIGOORCAMENTO", .Titulo = "Orçamento", .Largura = 9},
                {.Campo = "DATAORCAMENTO", .Titulo = "Emissão", .Largura = 10}},
    .Botoes = {{"BtnCliente", "Cliente"},
               {"BtnPedido", "Pedido"},
               {"BtnOrcamento", "Orçamento"},
               {"BtnNFEntrada", "NF Entrada"},
               {"BtnNFRemessa", "NF Remessa"},
               {"BtnNFVenda", "NF Venda"},
               {"BtnNFServico", "NF Serviço"}},
    .Eventos = {{"BtnPedido", "OnClick",
                 [](TTelaGenerica& T) { ConsultaPedManut(T).AbreRegistro("PKPEDIDO", "AbreCadPedidoManutencao"); }},
                {"BtnCliente", "OnClick",
                 [](TTelaGenerica& T) { ConsultaPedManut(T).AbreRegistro("FK_ENTIDADES", "AbreCadClientes"); }},
                {"BtnOrcamento", "OnClick",
                 [](TTelaGenerica& T) {
                   // Uses the row's second key: a row with PKPEDIDO 40 and PKORCAMENTO 12 opens
                   // quotation 12, while the order button opens 40. An order whose PKORCAMENTO is
                   // 0 opens nothing.
                   ConsultaPedManut(T).AbreRegistro("PKORCAMENTO", "AbreCadOrcamentoManutencao");
                 }},
                {"BtnNFEntrada", "OnClick",
                 [](TTelaGenerica& T) {
                   // Both keys are tried, and a key of 0 is passed over. If both were filled, the
                   // two registers would open one after the other, this one first.
                   ConsultaPedManut(T).AbreNota("FK_NFSENTRADA", "AbreCadNotaFiscalSaida");
                   ConsultaPedManut(T).AbreNota("FK_NFEENTRADA", "AbreCadNotaFiscalEntrada");
                 }},
                {"BtnNFRemessa", "OnClick",
                 [](TTelaGenerica& T) { ConsultaPedManut(T).AbreNota("FK_NFSREMESSA", "AbreCadNotaFiscalSaida"); }},
                {"BtnNFVenda", "OnClick",
                 [](TTelaGenerica& T) { ConsultaPedManut(T).AbreNota("FK_NFSVENDA", "AbreCadNotaFiscalSaida"); }},
                {"BtnNFServico", "OnClick",
                 [](TTelaGenerica& T) { ConsultaPedManut(T).AbreNota("FK_NFSSERVICO", "AbreCadNotaFiscalServico"); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConPedidoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened by its routine: its selection's right, then every row.
          if (!VerificaDireito("SelConServicoManutencao", TipoDireito::Acesso)) return 0;
          // Reached only with the SelConServicoManutencao right, which the quotation query asks
          // for as well.
          const std::unique_ptr<TConPedidoManutencao> Tela(new TConPedidoManutencao(Dono));
          Tela->Prepara({});
          if (Tela->Abre(0)) Tela->ShowModal();
          return 0;
        },
    .Consulta = {.Filtros = {"iFK_Empresas", "dInicial", "dFinal", "sGarantia", "iFK_Entidades", "iFK_Situacao",
                             "sNumeroDeSerie", "sControlePatrimonial"},
                 .PorPacotes = true},
};
