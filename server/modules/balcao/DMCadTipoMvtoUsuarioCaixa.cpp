#include "server/modules/Modulos.h"

// The cash movement kinds one user may perform without another's consent,
// with each kind's description. These rows are rights of other users: every
// write asks the session's right of its kind on the register's form.
extern const DefinicaoModulo DMCadTipoMvtoUsuarioCaixa{
    .Classe = "TRMCadTipoMvtoCaixaUsuario",
    .Transacoes = {{.Nome = "TrTipoMovtoCaixaUsuario", .AcaoPadrao = TTransactionAction::TACommitRetaining}},
    .Atualizacoes = {{.Nome = "updTipoMovtoCaixaUsuario", .Tabela = "OPERADORPORTIPOMOVIMENTO"}},
    .Queries = {{.Nome = "QTipoMovtoCaixaUsuario",
                 .Sql = "select O.PK, O.FK_USUARIOS, O.FK_TIPOMOVIMENTO, T.DESCRICAO\n"
                        "from OperadorPorTipoMovimento O\n"
                        "left join TipoMovimentoCaixa T on T.PK = O.FK_TIPOMOVIMENTO\n"
                        "where O.FK_USUARIOS = :FK_USUARIOS\n"
                        "order by T.CODIGO, O.PK",
                 .Transacao = "TrTipoMovtoCaixaUsuario",
                 .Atualizacao = "updTipoMovtoCaixaUsuario"}},
    .Provedores = {{.Nome = "dspCadTipoMvtoCaixaUsuario", .DataSet = "QTipoMovtoCaixaUsuario"}},
};

// Every cash movement kind, for the picker of a user's kinds.
extern const DefinicaoModulo DMSelecaoOperacoesCaixa{
    .Classe = "TRDMSelecaoOperacoesCaixa",
    .Queries = {{.Nome = "QOperacoesCaixa",
                 .Sql = "select T.PK, T.CODIGO, T.DESCRICAO\n"
                        "from TipoMovimentoCaixa T\n"
                        "order by T.CODIGO"}},
    .Provedores = {{.Nome = "dspSelOperacoesCaixa", .DataSet = "QOperacoesCaixa", .SomenteLeitura = true}},
};
