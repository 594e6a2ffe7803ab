#include "server/modules/Modulos.h"

namespace {

// The batch L is open: it has the opening movement (type 1) and no closing
// one (type 7).
const std::string LoteAberto =
    "exists(select 1 from MovimentoCaixa A where A.FK_LoteMovimentoCaixa = L.Pk and A.FK_TipoMovimento = 1)\n"
    "  and not exists(select 1 from MovimentoCaixa F where F.FK_LoteMovimentoCaixa = L.Pk and F.FK_TipoMovimento = 7)";

}  // namespace

// The cash registers of a company, each with the user of its open batch
// (null when none is open) and the movements of its open batches.
extern const DefinicaoModulo DMConSituacaoCaixa{
    .Classe = "TRDMConSituacaoCaixa",
    .Transacoes = {{"TrConSituacaoCaixa"}},
    .Queries = {{.Nome = "QCaixas",
                 .Sql = "select X.Pk, X.Codigo, X.Descricao,\n"
                        "  (select first 1 U.Nome from LoteMovimentoCaixa L\n"
                        "     left join Usuarios U on U.Pk = L.FK_Usuarios\n"
                        "   where L.FK_Caixa = X.Pk\n"
                        "     and " + LoteAberto + "\n"
                        "   order by L.Pk desc) as NomeUsuario\n"
                        "from Caixa X\n"
                        "where X.FK_Empresas = :FK_Empresas\n"
                        "order by X.Codigo, X.Pk",
                 .Transacao = "TrConSituacaoCaixa"},
                {.Nome = "QMovimento",
                 .Sql = "select M.Valor, M.Data, M.Hora, M.FK_TipoPagamentoRecebimento, M.FK_TipoMovimento,\n"
                        "  M.DescricaoHistorico, TP.Descricao as DescrTipoPgtoRecbto, TM.Descricao as DescrTipoMovimento,\n"
                        "  U.Nome as NomeUsuarioLiberacao, L.FK_Caixa\n"
                        "from MovimentoCaixa M\n"
                        "  join LoteMovimentoCaixa L on L.Pk = M.FK_LoteMovimentoCaixa\n"
                        "  left join TipoPagamentoRecebimento TP on TP.Pk = M.FK_TipoPagamentoRecebimento\n"
                        "  left join TipoMovimentoCaixa TM on TM.Pk = M.FK_TipoMovimento\n"
                        "  left join Usuarios U on U.Pk = M.FK_UsuarioLiberacao\n"
                        "where L.FK_Caixa = :pk\n"
                        "  and " + LoteAberto + "\n"
                        "order by M.Data, M.Hora, M.Pk",
                 .Transacao = "TrConSituacaoCaixa",
                 .Mestre = "QCaixas",
                 .FieldLink = "fk_caixa"}},
    .Provedores = {{.Nome = "dspConSituacaoCaixa", .DataSet = "QCaixas", .SomenteLeitura = true}},
};
