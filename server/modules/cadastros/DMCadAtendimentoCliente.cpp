#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The customer service records of the company with the customer's name, and
// the chain of records linked to each (read only).
extern const DefinicaoModulo DMCadAtendimentoCliente{
    .Classe = "TRDMCadAtendimentoCliente",
    .Transacoes = {{"TrAtendimentoCliente"}},
    .Atualizacoes = {{.Nome = "updAtendimentoCliente", .Tabela = "ATENDIMENTOCLIENTE"}},
    .Queries = {{.Nome = "QAtendimentoCliente",
                 .Sql = "select A.Pk, A.FK_AssuntoAtendimento, A.FK_Entidades, A.FK_AtendimentoCliente, A.FK_Empresas,\n"
                        "  A.FK_Usuarios, A.FK_EntidadesContato, A.FK_TipoAtendimento, A.FK_TipoRetornoAtendimento,\n"
                        "  A.Codigo, A.Descricao, A.Data, A.HoraInicio, A.HoraFinal, A.Contato, A.DataRetorno,\n"
                        "  A.HoraRetorno, E.Nome as NomeCliente\n"
                        "from AtendimentoCliente A\n"
                        "  left outer join Entidades E on E.Pk = A.FK_Entidades\n"
                        "where A.FK_Empresas = :FK_EMPRESAS and " + ChaveOuTodas("A"),
                 .Transacao = "TrAtendimentoCliente",
                 .Atualizacao = "updAtendimentoCliente"},
                {.Nome = "QAtendimentosVinculados",
                 .Sql = "select V.iPk, V.iFK_AtendimentoCliente, V.iCodigo, V.dData, V.sDescricao\n"
                        "from P_AtendimentosVinculados(:Pk) V",
                 .Transacao = "TrAtendimentoCliente",
                 .Mestre = "QAtendimentoCliente"}},
    .Provedores = {{.Nome = "dspCadAtendimentoCliente", .DataSet = "QAtendimentoCliente"}},
};
