#include "server/modules/Modulos.h"

// The situation of one quotation, with its cancellation reason, the issue date
// and the total to pay shown beside it. The update writes the columns the
// dialog changes (the situation and the reason) and finds the row by its key
// and their values as read: another user's change of the situation in
// between comes back as a conflict, and the date and total are not written.
extern const DefinicaoModulo DMMudaStatusOrcamento{
    .Classe = "TRDMMudaStatusOrcamento",
    .Transacoes = {{"TrMudaStatusOrcamento"}},
    .Atualizacoes = {{.Nome = "updMudaStatusOrcamento", .Tabela = "ORCAMENTO"}},
    .Queries = {{.Nome = "QMudaStatusOrcamento",
                 .Sql = "select O.Pk, O.DataEmissao, O.FK_SituacaoOrcamento, S.Descricao as SituacaoOrcamento,\n"
                        "  O.TotalPagar, O.FK_MotivoCancelamentoVenda\n"
                        "from Orcamento O\n"
                        "  left outer join SituacaoOrcamento S on S.Pk = O.FK_SituacaoOrcamento\n"
                        "where O.Pk = :FK_Orcamento",
                 .Transacao = "TrMudaStatusOrcamento",
                 .Atualizacao = "updMudaStatusOrcamento"}},
    .Provedores = {{.Nome = "dspMudaStatusOrcamento", .DataSet = "QMudaStatusOrcamento"}},
};
