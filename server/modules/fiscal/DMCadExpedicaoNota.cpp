#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company's dispatches by select kind with their invoices (the
// invoice's number, customer, totals and delivery address of type 4), and
// the delivery postings: a query of no rows whose added rows set the
// delivery date and time of the dispatched invoice of their key (the
// invoice's number, series and customer only shown by the client); nothing
// is ever inserted into or deleted from the dispatched invoices through it.
extern const DefinicaoModulo DMCadExpedicaoNota{
    .Classe = "TRDMCadExpedicaoNota",
    .Transacoes = {{"TrExpedicaoNota"}},
    .Atualizacoes = {{.Nome = "updCadExpedicaoNota", .Tabela = "EXPEDICAONOTAFISCAL"},
                     {.Nome = "updNotasExpedidas", .Tabela = "NOTASEXPEDIDAS"},
                     {.Nome = "updLancaCanhoto",
                      .Tabela = "NOTASEXPEDIDAS",
                      .Insere = "update NOTASEXPEDIDAS set DATAENTREGA = :DATAENTREGA, HORAENTREGA = :HORAENTREGA\n"
                                "where PK = :PK",
                      .Altera = "update NOTASEXPEDIDAS set DATAENTREGA = :DATAENTREGA, HORAENTREGA = :HORAENTREGA\n"
                                "where PK = :OLD_PK",
                      .Apaga = "update NOTASEXPEDIDAS set DATAENTREGA = DATAENTREGA\n"
                               "where PK = :OLD_PK and 1 = 0"}},
    .Queries = {{.Nome = "QCadExpedicaoNota",
                 .Sql = "select X.Pk, X.FK_Empresas, X.FK_EntidadeTransportadora, X.FK_Usuarios, U.Nome as NomeUsuario,\n"
                        "  X.Codigo, X.NumeroOrdemColeta, X.DataSolicitacao, X.HoraSolicitacao, X.Contato,\n"
                        "  X.DataExpedicao, X.HoraExpedicao, X.QtdeTotalVolumes, X.PesoTotal, X.PlacaVeiulo,\n"
                        "  X.NomeMotorista, X.DocumentoMotorista, X.Observacao\n"
                        "from ExpedicaoNotaFiscal X\n"
                        "  left outer join Usuarios U on U.Pk = X.FK_Usuarios\n" +
                            CondicaoTipoSelectEmpresa("ExpedicaoNotaFiscal", "X", "Codigo"),
                 .Transacao = "TrExpedicaoNota",
                 .Atualizacao = "updCadExpedicaoNota"},
                {.Nome = "QNotasExpedidas",
                 .Sql = "select E.Pk, E.FK_NotaFiscalSaida, E.FK_ExpedicaoNotaFiscal, E.QuantidadeVolumes,\n"
                        "  E.PesoTotalNota, E.DataPrevisaoEntrega, E.HoraPrevisaoEntrega, E.DataEntrega, E.HoraEntrega,\n"
                        "  S.CodSerieNota, N.CodigoNota, N.NomeCliente, N.DataEmissao, N.TotalNotaSaida,\n"
                        "  A.Endereco as EnderecoEntrega, A.Numero as NumeroEntrega,\n"
                        "  A.Complemento as ComplementoEnderecoEntrega, A.Bairro as BairroEntrega,\n"
                        "  A.Cidade as CidadeEntrega, A.UF as UFEntrega, A.CEP as CEPEntrega\n"
                        "from NotasExpedidas E\n"
                        "  left outer join NotaFiscalSaida N on N.Pk = E.FK_NotaFiscalSaida\n"
                        "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
                        "  left outer join EnderecosNFSaida A on A.Pk = (select min(Y.Pk) from EnderecosNFSaida Y\n"
                        "    where Y.FK_NotaFiscalSaida = N.Pk and Y.FK_TipoEndereco = 4)\n"
                        "where E.FK_ExpedicaoNotaFiscal = :Pk\n"
                        "order by E.Pk",
                 .Transacao = "TrExpedicaoNota",
                 .Atualizacao = "updNotasExpedidas",
                 .Mestre = "QCadExpedicaoNota",
                 .FieldLink = "FK_EXPEDICAONOTAFISCAL"},
                {.Nome = "QLancaCanhoto",
                 .Sql = "select Pk, DataEntrega, HoraEntrega, cast(null as integer) as CalcCodigoNota,\n"
                        "  cast(null as varchar(3)) as CalcSerieNota, cast(null as varchar(60)) as CalcNomeCliente\n"
                        "from NotasExpedidas\n"
                        "where 1 = 0",
                 .Transacao = "TrExpedicaoNota",
                 .Atualizacao = "updLancaCanhoto"}},
    .Provedores = {{.Nome = "dspCadExpedicaoNota", .DataSet = "QCadExpedicaoNota"},
                   {.Nome = "dspLancaCanhoto", .DataSet = "QLancaCanhoto"}},
};
