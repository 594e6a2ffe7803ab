#include "server/modules/Modulos.h"

// The trainings, one key or all, with their participants.
extern const DefinicaoModulo DMCadTreinamentos{
    .Classe = "TRDMCadTreinamentos",
    .Transacoes = {{"TrTreinamentos"}},
    .Atualizacoes = {{.Nome = "updTreinamentos", .Tabela = "TREINAMENTOS"},
                     {.Nome = "updAtributosCargo", .Tabela = "TREINAMENTOSFUNCIONARIO"}},
    .Queries = {{.Nome = "QTreinamentos",
                 .Sql = "select Pk, Codigo, Descricao, DataInicio, Datatermino, Escopo, GestaoQualidade, Instrutor,\n"
                        "  Interno, Realizado, TotalHoras\n"
                        "from Treinamentos\n"
                        "where Pk = coalesce(nullif(:Pk, 0), Pk)",
                 .Transacao = "TrTreinamentos",
                 .Atualizacao = "updTreinamentos"},
                {.Nome = "QFuncionarios",
                 .Sql = "select TF.Pk, TF.FK_Funcionarios, TF.FK_Treinamentos, TF.DataInicio, TF.Datatermino, F.Nome\n"
                        "from TreinamentosFuncionario TF\n"
                        "  left outer join Funcionarios F on F.Pk = TF.FK_Funcionarios\n"
                        "where TF.FK_TREINAMENTOS = :Pk",
                 .Transacao = "TrTreinamentos",
                 .Atualizacao = "updAtributosCargo",
                 .Mestre = "QTreinamentos",
                 .FieldLink = "FK_TREINAMENTOS"}},
    .Provedores = {{.Nome = "dspTreinamentos", .DataSet = "QTreinamentos"}},
};
