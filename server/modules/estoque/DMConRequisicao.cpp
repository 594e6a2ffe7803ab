#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The requisitions of the query's filters: the company or, consolidated,
// its group; the key, the issue period, the employee and a variant that
// one of the items has, each left open by 0 or the empty date; and the
// items of one requisition with their priority.
extern const DefinicaoModulo DMConRequisicao{
    .Classe = "TRDMConRequisicao",
    .Transacoes = {{"TrConRequisicao"}},
    .Queries =
        {{.Nome = "QConRequisicao",
          .Sql = "select R.Pk, R.Codigo, R.DataEmissao, R.DataAprovacao, UD.Nome as UsuarioDigitacao,\n"
                 "  UA.Nome as UsuarioAprovacao, F.Nome as NomeFuncionario\n"
                 "from Requisicao R\n"
                 "  join Empresas EM on EM.Pk = R.FK_Empresas\n"
                 "  left outer join Funcionarios F on F.Pk = R.FK_Funcionarios\n"
                 "  left outer join Usuarios UD on UD.Pk = R.FK_Usuarios\n"
                 "  left outer join Usuarios UA on UA.Pk = R.FK_UsuarioAprovacao\n"
                 "where " + EmpresaOuGrupo("EM") + "\n"
                 "  and " + SenaoZero("iFK_Requisicao", "R.Pk = :iFK_Requisicao") + "\n"
                 "  and " + Periodo("R.DataEmissao", "dDataIni", "dDataFim") + "\n"
                 "  and " + SenaoZero("iFK_Funcionarios", "R.FK_Funcionarios = :iFK_Funcionarios") + "\n"
                 "  and " + SenaoZero("iFK_GradeProduto", "exists(select 1 from ItensRequisicao IR where IR.FK_Requisicao = R.Pk\n"
                                                         "    and IR.FK_GradeProduto = :iFK_GradeProduto)") + "\n"
                 "order by R.Codigo, R.Pk",
          .Transacao = "TrConRequisicao"},
         {.Nome = "QConItensRequisicao",
          .Sql = "select I.CodigoItem, I.Quantidade, I.QuantidadeAprovada, I.QuantidadeReprovada, I.QuantidadeAEntregar,\n"
                 "  G.CodigoProduto, G.Descricao, P.Descricao as Prioridade\n"
                 "from ItensRequisicao I\n"
                 "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                 "  left outer join PrioridadeRequisicao P on P.Pk = I.FK_PrioridadeRequisicao\n"
                 "where I.FK_Requisicao = :iFK_Requisicao\n"
                 "order by I.CodigoItem, I.Pk",
          .Transacao = "TrConRequisicao"}},
    .Provedores = {{.Nome = "dspConRequisicao", .DataSet = "QConRequisicao", .SomenteLeitura = true},
                   {.Nome = "dspConItensRequisicao",
                    .DataSet = "QConItensRequisicao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Requisicao", "REQUISICAO"}}}},
};
