#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

const std::string ColunasEvento =
    "E.Pk, E.FK_CanalContato, E.FK_Empresas, E.FK_Entidades, E.FK_EntidadesContato, E.FK_EventosCRM,\n"
    "  E.FK_FormaConhecimento, E.FK_PrioridadeExecucao, E.FK_StatusEventoCRM, E.FK_TipoEventoCRM, E.FK_Usuarios,\n"
    "  E.Codigo, E.ComplementoFormaConhec, E.DataFinal, E.DataInicial, E.DataRetorno, E.Descricao, E.HoraFinal,\n"
    "  E.HoraInicial, E.HoraRetorno, E.NomeContato,\n"
    "  T.Descricao as DescricaoTipoEventoCRM, PR.Descricao as DescricaoPrioridadeExecucao,\n"
    "  S.Descricao as DescricaoStatusEventoCRM, U.Nome as NomeUsuario";

const std::string JuncoesEvento =
    "  left outer join TipoEventoCRM T on T.Pk = E.FK_TipoEventoCRM\n"
    "  left outer join PrioridadeExecucao PR on PR.Pk = E.FK_PrioridadeExecucao\n"
    "  left outer join StatusEventoCRM S on S.Pk = E.FK_StatusEventoCRM\n"
    "  left outer join Usuarios U on U.Pk = E.FK_Usuarios\n";

}  // namespace

// The CRM events of the company with their tasks (the events that follow
// each, with Dias, the days from the event's start to the task's return), the standard
// tasks of a type, the family and operations queries.
extern const DefinicaoModulo DMCadEventosCRM{
    .Classe = "TRDmCadEventosCRM",
    .Transacoes = {{"trCadEventosCRM"}},
    .Atualizacoes = {{.Nome = "updCadEventosCRM", .Tabela = "EVENTOSCRM"},
                     {.Nome = "updCadEventosCRMRelacionadas", .Tabela = "EVENTOSCRM"}},
    .Queries = {{.Nome = "qCadEventosCRM",
                 .Sql = "select " + ColunasEvento + ",\n  C.Descricao as DescricaoCanalContato\n"
                        "from EventosCRM E\n" + JuncoesEvento +
                        "  left outer join CanalContato C on C.Pk = E.FK_CanalContato\n"
                        "where E.FK_Empresas = :Fk_Empresas and " + ChaveOuTodas("E"),
                 .Transacao = "trCadEventosCRM",
                 .Atualizacao = "updCadEventosCRM"},
                {.Nome = "qCadEventosCRMRelacionadas",
                 .Sql = "select " + ColunasEvento + ",\n"
                        "  (select cast(datediff(day from M.DataInicial to E.DataRetorno) as integer) from EventosCRM M\n"
                        "    where M.Pk = E.FK_EventosCRM) as Dias\n"
                        "from EventosCRM E\n" + JuncoesEvento +
                        "where E.FK_EventosCRM = :Pk\n"
                        "order by E.Pk",
                 .Transacao = "trCadEventosCRM",
                 .Atualizacao = "updCadEventosCRMRelacionadas",
                 .Mestre = "qCadEventosCRM",
                 .FieldLink = "FK_EVENTOSCRM"},
                {.Nome = "qTipoEventoPadraoCRM",
                 .Sql = "select P.Fk_TipoEventoCRMAGerar, P.Fk_PrioridadeExecucao\n"
                        "from TipoEventoPadraoCRM P\n"
                        "where P.Fk_TipoEventoCRMOrigem = :iPkTipoEvento\n"
                        "order by P.Pk",
                 .Transacao = "trCadEventosCRM"},
                {.Nome = "qConsultaEventos",
                 .Sql = "select " + ColunasEvento + ",\n  C.Descricao as DescricaoCanalContato,\n"
                        "  PR.Nivel as NivelPrioridadeExecucao\n"
                        "from EventosCRM E\n" + JuncoesEvento +
                        "  left outer join CanalContato C on C.Pk = E.FK_CanalContato\n"
                        "where " + SenaoZero("iPkLocalizaEventosFilhos", "E.FK_EventosCRM = :iPkLocalizaEventosFilhos") +
                        "\n  and " + SenaoZero("iPkLocalizaEvento", "E.Pk = :iPkLocalizaEvento") + "\n"
                        "order by E.Pk"},
                {.Nome = "qEventoPai",
                 .Sql = "select E.Pk, E.FK_EventosCRM from EventosCRM E where E.Pk = :iPkEvento"},
                {.Nome = "qUltimoEventoEntidade",
                 .Sql = "select E.Pk from EventosCRM E\n"
                        "where E.FK_Entidades = :iPkEntidade and E.Pk <> :iPkAtual\n"
                        "order by E.DataInicial desc, E.HoraInicial desc, E.HoraFinal desc, E.Pk desc"},
                {.Nome = "qOperacoesEventos",
                 .Sql = "select E.Pk, E.Fk_Entidades, E.Fk_StatusEventoCRM, E.Fk_PrioridadeExecucao, E.Fk_TipoEventoCRM,\n"
                        "  E.Fk_Usuarios, E.Fk_EntidadesContato, E.FK_EventosCRM, E.Codigo, E.DataInicial, E.DataFinal,\n"
                        "  E.DataRetorno, E.HoraRetorno, E.NomeContato, E.Descricao,\n"
                        "  T.Descricao as DescricaoTipoEventoCRM, PR.Descricao as DescricaoPrioridadeExecucao,\n"
                        "  S.Descricao as DescricaoStatusEventoCRM, U.Nome as NomeUsuario\n"
                        "from EventosCRM E\n" + JuncoesEvento +
                        "where E.FK_Empresas = :Fk_Empresas\n"
                        "  and ((E.Fk_StatusEventoCRM = 1 and :IncluiStatusAExecutar = 'S')\n"
                        "    or (E.Fk_StatusEventoCRM = 2 and :IncluiStatusEmExecucao = 'S')\n"
                        "    or (E.Fk_StatusEventoCRM = 3 and :IncluiStatusCancelado = 'S')\n"
                        "    or (E.Fk_StatusEventoCRM = 4 and :IncluiStatusConcluido = 'S'))\n"
                        "  and " + SenaoZero("PkUsuarioFiltro", "E.Fk_Usuarios = :PkUsuarioFiltro") +
                        "\n  and " + SenaoZero("PkEntidade", "E.Fk_Entidades = :PkEntidade") +
                        "\n  and " + SenaoZero("PkTipoEventoCRM", "E.Fk_TipoEventoCRM = :PkTipoEventoCRM") +
                        "\n  and " + Periodo("E.DataInicial", "dInicial", "dFinal") +
                        "\n  and " + Periodo("E.DataRetorno", "dRetornoInicial", "dRetornoFinal") + "\n"
                        "order by E.DataInicial, E.HoraInicial, E.Pk"}},
    .Provedores = {{.Nome = "dspCadEventosCRM", .DataSet = "qCadEventosCRM"},
                   {.Nome = "dsTipoEventoPadraoCRM", .DataSet = "qTipoEventoPadraoCRM", .SomenteLeitura = true},
                   {.Nome = "dsConsutaEventos", .DataSet = "qConsultaEventos", .SomenteLeitura = true},
                   {.Nome = "dspEventoPai", .DataSet = "qEventoPai", .SomenteLeitura = true},
                   {.Nome = "dspUltimoEventoEntidade", .DataSet = "qUltimoEventoEntidade", .SomenteLeitura = true},
                   {.Nome = "dspOperacoesEventos", .DataSet = "qOperacoesEventos", .SomenteLeitura = true}},
};
