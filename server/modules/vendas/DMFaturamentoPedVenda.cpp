#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/balcao/ConsultasCaixa.h"

// The batch invoicing of sales orders: the orders of one company that can
// be invoiced, the invoices of the marked orders made by the database in
// one call, the series' form settings, and, in the same transaction, the
// invoices' message macros and digital authentication.
namespace {

constexpr const char* TrFaturamento = "TrFaturamentoPedVenda";

// Of the company alone, a net total, and at least one of: open (2, or 1
// where the store approves no order), reserved (4), received (7).
constexpr const char* SqlSelecaoPedidosFaturar =
    "select P.PK, P.NUMEROPEDIDOVENDA, P.DATAEMISSAO, P.TOTALLIQUIDO, P.REFERENCIA, P.OBSERVACAO, E.NOME\n"
    "from PedidoVenda P\n"
    "  left outer join Entidades E on E.PK = P.FK_ENTIDADES\n"
    "where P.FK_EMPRESAS = :FK_EMPRESAS and coalesce(P.TOTALLIQUIDO, 0) <> 0\n"
    "  and ((cast(:cEmAberto as varchar(1)) = 'S'\n"
    "        and (P.FK_SITUACAOPEDIDO = 2\n"
    "             or (P.FK_SITUACAOPEDIDO = 1 and cast(:cAprovaPedido as varchar(1)) = 'N')))\n"
    "    or (cast(:cReservados as varchar(1)) = 'S' and P.FK_SITUACAOPEDIDO = 4)\n"
    "    or (cast(:cRecebidos as varchar(1)) = 'S' and P.FK_SITUACAOPEDIDO = 7))";

}  // namespace

extern const DefinicaoModulo DMFaturamentoPedVenda{
    .Classe = "TRDMFaturamentoPedVenda",
    .Transacoes = {{TrFaturamento}},
    .Atualizacoes = {ConsultasCaixa::AtualizacaoCalculaMensagens(), ConsultasCaixa::AtualizacaoAutenticacaoDigital()},
    .Queries = {{.Nome = "QSelecaoPedidos", .Sql = SqlSelecaoPedidosFaturar},
                {.Nome = "QProcGeraNotasSaidaPedido",
                 .Sql = "select N.SFK_NOTAS as sFK_Notas, N.SNUMERONOTAS as sNumeroNotas\n"
                        "from P_GERANOTASSAIDAPELOSPEDIDOS(:sFK_Pedidos, 'S', :iFK_SerieNota, :dEmissao) N",
                 .Transacao = TrFaturamento},
                {.Nome = "QConfigFormulario",
                 .Sql = "select S.FK_CONFIGURACAOFORMULARIOS, C.NFSPRENUMERADA\n"
                        "from SerieNota S\n"
                        "  left outer join ConfiguracaoFormularios C on C.PK = S.FK_CONFIGURACAOFORMULARIOS\n"
                        "where S.PK = :iPkSerieNota"},
                ConsultasCaixa::QCalculaMensagens(TrFaturamento),
                ConsultasCaixa::QAutenticacaoDigital(TrFaturamento)},
    .Provedores = {{.Nome = "dspSelecaoPedidosCaixa", .DataSet = "QSelecaoPedidos", .SomenteLeitura = true},
                   // Invoices only orders of the session's companies, on a series of theirs, with the insert right.
                   {.Nome = "dspProcGeraNotasSaidaPedido",
                    .DataSet = "QProcGeraNotasSaidaPedido",
                    .ChavesMestre = {{.Param = "sFK_Pedidos", .Tabela = "PEDIDOVENDA", .Lista = true},
                                     {"iFK_SerieNota", "SERIENOTA"}},
                    .Operacao = TipoDireito::Inclui},
                   {.Nome = "dspConfigFormulario",
                    .DataSet = "QConfigFormulario",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkSerieNota", "SERIENOTA"}}},
                   {.Nome = "dspCalculaMensagens",
                    .DataSet = "QCalculaMensagens",
                    .ConfereDelta = ConsultasCaixa::ConfereSoMensagens,
                    .ChavesMestre = {{.Param = "sPksNota", .Tabela = "NOTAFISCALSAIDA", .Lista = true}}},
                   ConsultasCaixa::ProvedorAutenticacaoDigital()},
};
