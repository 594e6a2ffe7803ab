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

// The listed invoices whose messages hold a macro the client evaluates,
// with the values the macros name, the state of the billing address (type
// 2) and the customer's ICMS exemption reason.
constexpr const char* SqlCalculaMensagensFaturar =
    "select N.PK, N.MENSAGEMADICIONAL, N.MENSAGEMFISCAL, N.MENSAGEMCALCULADA, N.TOTALMERCADORIAS,\n"
    "  N.VALORICMSZFM, N.VALORPISRETIDO, N.VALORCOFINSRETIDO, N.VALORPISMERCADORIAS, N.VALORCOFINSMERCADORIAS,\n"
    "  N.VALORPISSERVICO, N.VALORCOFINSSERVICO, N.ALIQUOTAICMSSIMPLES, N.VALORICMSSIMPLES, N.VALORTOTALIMPOSTOS,\n"
    "  N.VALORICMSINTERESTUFDESTINO, N.VALORICMSINTERESTUFREMETENTE, N.VALORFCPUFDESTINO,\n"
    "  (select first 1 A.UF from EnderecosNFSaida A\n"
    "   where A.FK_NOTAFISCALSAIDA = N.PK and A.FK_TIPOENDERECO = 2 order by A.PK) as UFDESTINATARIO,\n"
    "  (select first 1 C.FK_MOTIVOISENCAOICMS from Clientes C\n"
    "   where C.FK_ENTIDADES = N.FK_ENTIDADES order by C.PK) as FK_MOTIVOISENCAOICMS\n"
    "from NotaFiscalSaida N\n"
    "where N.PK in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:sPksNota) L)\n"
    "  and (position('[[' in N.MENSAGEMADICIONAL) > 0 or position('[[' in N.MENSAGEMCALCULADA) > 0\n"
    "       or position('[[' in N.MENSAGEMFISCAL) > 0)";

}  // namespace

extern const DefinicaoModulo DMFaturamentoPedVenda{
    .Classe = "TRDMFaturamentoPedVenda",
    .Transacoes = {{TrFaturamento}},
    .Atualizacoes = {{.Nome = "updCalculaMensagens",
                      .Tabela = "NOTAFISCALSAIDA",
                      .Altera = "update NOTAFISCALSAIDA set MENSAGEMADICIONAL = :MENSAGEMADICIONAL,\n"
                                "  MENSAGEMCALCULADA = :MENSAGEMCALCULADA, MENSAGEMFISCAL = :MENSAGEMFISCAL\n"
                                "where PK = :OLD_PK"},
                     ConsultasCaixa::AtualizacaoAutenticacaoDigital()},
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
                {.Nome = "QCalculaMensagens",
                 .Sql = SqlCalculaMensagensFaturar,
                 .Transacao = TrFaturamento,
                 .Atualizacao = "updCalculaMensagens"},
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
                    .ChavesMestre = {{.Param = "sPksNota", .Tabela = "NOTAFISCALSAIDA", .Lista = true}}},
                   ConsultasCaixa::ProvedorAutenticacaoDigital()},
};
