#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The trainings, one key or all, with their participants.
extern const DefinicaoModulo DMCadTreinamentos{
    .Classe = "TRDMCadTreinamentos",
    .Transacoes = {{"TrTreinamentos"}},
    .Atualizacoes = {{.Nome = "updTreinamentos", .Tabela = "TREINAMENTOS"},
                     {.Nome = "updAtributosCargo", .Tabela = "TREINAMENTOSFUNCIONARIO"}},
    .Queries = {{.Nome = "QTreinamentos",
                 .Sql = "select T.Pk, T.Codigo, T.Descricao, T.DataInicio, T.Datatermino, T.Escopo, T.GestaoQualidade,\n"
                        "  T.Instrutor, T.Interno, T.Realizado, T.TotalHoras\n"
                        "from Treinamentos T\n"
                        "where " + ChaveOuTodas("T"),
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
