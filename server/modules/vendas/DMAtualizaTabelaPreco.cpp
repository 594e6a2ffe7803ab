#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// One sale table filled from another by the database: opening the provider
// runs the copy, in the default transaction, for a user with the screen's
// change right.
extern const DefinicaoModulo DMAtualizaTabelaPreco{
    .Classe = "TRDMAtualizaTabelaPreco",
    .Queries = {{.Nome = "QAtualizaTabPreco",
                 .Sql = "select IRESULT\n"
                        "from PROC_ATUALIZATABELAPRECO(:IFK_TABELAPRECOORIGEM, :IFK_TABELAPRECODESTINO, :FPERCCALCULO,\n"
                        "  :DATAATUALIZACAO, :CGERAPORGRADE, :IFK_EMPRESAS)"}},
    .Provedores = {{.Nome = "dspAtualizaTabPreco",
                    .DataSet = "QAtualizaTabPreco",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"IFK_TABELAPRECOORIGEM", "TABELAPRECOVENDA"},
                                     {"IFK_TABELAPRECODESTINO", "TABELAPRECOVENDA"}},
                    .Operacao = TipoDireito::Altera}},
};
