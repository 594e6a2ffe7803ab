#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The open quotations of a company from which the cash register makes sales
// orders, and the making of them: the listed quotations (checked to be of the
// session's companies) become orders in the module's transaction through
// P_GeraPedidosPelosOrcamentos, which answers their keys.
extern const DefinicaoModulo DMGeraOrcamentoPeloPedido{
    .Classe = "TRDMGeraOrcamentoPeloPedido",
    .Transacoes = {{"TrGeraOrcamentosPedido"}},
    .Queries = {{.Nome = "QSelecaoOrcamentos",
                 .Sql = "select O.PK, O.CODIGO, O.DATAEMISSAO, O.TOTALPAGAR, O.REFERENCIA, O.OBSERVACAO,\n"
                        "  E.CODIGO as CODIGOCLIENTE, E.NOME\n"
                        "from Orcamento O\n"
                        "  left outer join Entidades E on E.Pk = O.FK_Entidades\n"
                        "where O.FK_EMPRESAS = :FK_EMPRESAS and O.FK_SITUACAOORCAMENTO <= 2\n"
                        "order by O.CODIGO"},
                {.Nome = "QGeraOrcamentosPedido",
                 .Sql = "select G.CPKPEDIDOS as cPkPedidos\n"
                        "from P_GERAPEDIDOSPELOSORCAMENTOS(:cFK_Orcamentos, :nDescOrcamento) G",
                 .Transacao = "TrGeraOrcamentosPedido"}},
    .Provedores = {{.Nome = "dspSelecaoOrcamentos", .DataSet = "QSelecaoOrcamentos", .SomenteLeitura = true},
                   {.Nome = "dspGeraOrcamentosPedido",
                    .DataSet = "QGeraOrcamentosPedido",
                    .ChavesMestre = {{.Param = "cFK_Orcamentos", .Tabela = "ORCAMENTO", .Lista = true}},
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = {"GeraPedidoOrcamento"}}},
};
