#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The card administrators of the company or its group (one key or all) with
// their credit fee table by the most installments each rate covers.
extern const DefinicaoModulo DMCadAdmCartao{
    .Classe = "TRDMCadAdmCartao",
    .Transacoes = {{"TrCadAdmCartao"}},
    .Atualizacoes = {{.Nome = "updCadAdmCartao", .Tabela = "ADMCARTAOCREDITO"},
                     {.Nome = "updParcelasAdmCartao", .Tabela = "PARCELASADMCARTAOCREDITO"}},
    .Queries = {{.Nome = "QCadAdmCartao",
                 .Sql = "select A.PK, A.CODADMCARTAO, A.NOME, A.APELIDO, A.CODIGOIDENTIFICACAO, A.FK_CONTACORRENTE,\n"
                        "  A.ENDERECO, A.BAIRRO, A.CIDADE, A.CEP, A.TELEFONE, A.FK_ESTADOS, A.FK_EMPRESAS,\n"
                        "  A.FK_GRUPOEMPRESAS, A.CARTAOCREDITO, A.CARTAODEBITO, A.QTDEDIASCREDITO, A.QTDEDIASDEBITO,\n"
                        "  A.PERCTAXADEBITO\n"
                        "from AdmCartaoCredito A\n"
                        "where " + ChaveOuTodas("A") + "\n"
                        "  and " + EscopoEmpresa("A"),
                 .Transacao = "TrCadAdmCartao",
                 .Atualizacao = "updCadAdmCartao"},
                {.Nome = "QParcelasAdmCartaoCredito",
                 .Sql = "select P.PK, P.FK_ADMCARTAOCREDITO, P.NUMEROPARCELAS, P.PERCTAXACREDITO\n"
                        "from ParcelasAdmCartaoCredito P\n"
                        "where P.FK_ADMCARTAOCREDITO = :PK",
                 .Transacao = "TrCadAdmCartao",
                 .Atualizacao = "updParcelasAdmCartao",
                 .Mestre = "QCadAdmCartao",
                 .FieldLink = "FK_ADMCARTAOCREDITO"}},
    .Provedores = {{.Nome = "dspCadAdmCartao", .DataSet = "QCadAdmCartao"}},
};
