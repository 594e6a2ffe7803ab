#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The cash desks of one company (one key or all, never another company's
// of the group) with their fiscal device settings; the device's activation
// code is kept encrypted. The desk's money balance is written by the sale
// forms, not here.
extern const DefinicaoModulo DMCadCaixa{
    .Classe = "TRDMCadCaixa",
    .Transacoes = {{.Nome = "TrCadCaixa", .AcaoPadrao = TTransactionAction::TACommitRetaining}},
    .Atualizacoes = {{.Nome = "updCadCaixa", .Tabela = "CAIXA"}},
    .Queries = {{.Nome = "QCadCaixa",
                 .Sql = "select C.Pk, C.Codigo, C.Descricao, C.FK_Empresas, C.NumeroCaixaSAT, C.NumeroSerieSAT,\n"
                        "  C.CodigoAtivacaoSAT, C.AssinaturaAC, C.VersaoLayoutSAT\n"
                        "from Caixa C\n"
                        "where " + ChaveOuTodas("C") + "\n"
                        "  and C.FK_Empresas = :FK_Empresas",
                 .Transacao = "TrCadCaixa",
                 .Atualizacao = "updCadCaixa",
                 .Segredos = {"CAIXA.CODIGOATIVACAOSAT"},
                 .SegredosAntesEmClaro = true}},
    .Provedores = {{.Nome = "dspCadCaixa", .DataSet = "QCadCaixa"}},
};
