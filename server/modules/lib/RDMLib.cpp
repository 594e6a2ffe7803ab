#include "server/modules/Modulos.h"

// The library module: the generic provider that runs the client's SQL text
// (its parameters bound) on the main database, the login and the rights of
// the session's user, images, holidays, printer types, document layouts,
// lookups and per-form defaults. The data modules of the library live here
// as one set of components, each with its own transaction.
namespace {

// Select kind over a table with a code column: 1 the smallest code, 2 the
// largest, 3 the row of :Pk, 4 every row. The parameters are read once, in
// P, so that each travels once.
std::string TipoSelect(const std::string& Colunas, const std::string& Tabela, const std::string& Alias,
                       const std::string& Juncoes = {}) {
  return "with P as (select cast(:TipoSelect as integer) as TipoSelect, cast(:Pk as integer) as Pk from rdb$database)\n"
         "select " + Colunas + "\n"
         "from P\n"
         "  join " + Tabela + " " + Alias + " on (P.TipoSelect = 1 and " + Alias + ".Codigo = (select min(Codigo) from " + Tabela + "))\n"
         "    or (P.TipoSelect = 2 and " + Alias + ".Codigo = (select max(Codigo) from " + Tabela + "))\n"
         "    or (P.TipoSelect = 3 and " + Alias + ".Pk = P.Pk) or P.TipoSelect = 4\n" + Juncoes;
}

}  // namespace

extern const DefinicaoModulo RDMLib{
    .Classe = "TRDMLib",
    .Transacoes = {{"TrPadraoKovra"},
                   {"TrImagens"},
                   {"TrLeImagemBanco"},
                   {"TrDireitosUsusarios"},
                   {"trFeriados"},
                   {"trTipoImpressoras"},
                   {"trCadConfigDocumentos"},
                   {"trConsultaConfigDocumentos"},
                   {"TrLookups"},
                   {"trCadConfigPadraoForms"}},
    .Atualizacoes = {{.Nome = "updImagens", .Tabela = "IMAGENS"},
                     {.Nome = "updLeImagemBanco", .Tabela = "IMAGENS"},
                     {.Nome = "updFeriados", .Tabela = "FERIADOS"},
                     {.Nome = "updTipoImpressoras", .Tabela = "TIPOIMPRESSORA"},
                     {.Nome = "updConfiguracaoDocumentos", .Tabela = "CONFIGURACAODOCUMENTOS"},
                     {.Nome = "updLookups", .Tabela = "LOOKUPS"},
                     {.Nome = "updConfigPadraoForms", .Tabela = "CONFIGURACAOPADRAOFORMS"}},
    .Queries =
        {{.Nome = "QPadraoKovra", .Transacao = "TrPadraoKovra"},
         // TDMCadImagens
         {.Nome = "QImagens",
          .Sql = TipoSelect("I.Pk, I.Codigo, I.Descricao, I.Imagem", "Imagens", "I"),
          .Transacao = "TrImagens",
          .Atualizacao = "updImagens"},
         {.Nome = "QLeImagemBanco",
          .Sql = "select Pk, Imagem from Imagens where Pk = :PkImagem",
          .Transacao = "TrLeImagemBanco",
          .Atualizacao = "updLeImagemBanco"},
         // TDMDireitosUsuarios
         {.Nome = "qDireitoSistema",
          .Sql = "select cDireitoSistema, iPkUsuario, iCodigoUsuario, cSupervisorGeral\n"
                 "from Proc_DireitoSistema(:iPkSistema, :cNomeUsuario, :cSenha)",
          .Transacao = "TrDireitosUsusarios"},
         {.Nome = "qDireitoRotina",
          .Sql = "select cResult from Proc_DireitoRotina(:iPkSistema, :iPkUsuario, :cNomeInternoRotina)",
          .Transacao = "TrDireitosUsusarios"},
         {.Nome = "qDireitoForm",
          .Sql = "select sAcesso, sInclue, sAltera, sExclue, sImprime\n"
                 "from Proc_DireitoForm(:iPkSistema, :iPkUsuario, :sNomeInternoForm)",
          .Transacao = "TrDireitosUsusarios"},
         {.Nome = "qDireitoComponente",
          .Sql = "select cHabilita, cVisivel from Proc_DireitoComponente(:iPkSistema, :iPkUsuario, :cNomeInternoComponente)",
          .Transacao = "TrDireitosUsusarios"},
         // The user's own rows of the form, and its groups' rows for the
         // components that have none of the user's own.
         {.Nome = "qDireitosComponentesForm",
          .Sql = "with P as (select cast(:sNomeInternoForm as varchar(100)) as Form, cast(:iPkSistema as integer) as Sistema,\n"
                 "             cast(:iPkUsuario as integer) as Usuario from rdb$database),\n"
                 "Proprios as (\n"
                 "  select CU.Fk_Componentes, C.NomeInterno, CU.Habilitado, CU.Visivel\n"
                 "  from P\n"
                 "    join UsuariosPorSistema US on US.Fk_Sistema = P.Sistema and US.Fk_Usuarios = P.Usuario\n"
                 "    join FormsUsuario FU on FU.Fk_UsuariosPorSistema = US.Pk\n"
                 "    join Forms F on F.Pk = FU.Fk_Forms and F.NomeInterno = P.Form\n"
                 "    join ComponentesUsuarios CU on CU.Fk_FormsUsuario = FU.Pk\n"
                 "    join Componentes C on C.Pk = CU.Fk_Componentes)\n"
                 "select NomeInterno as NomeInternoComponente, Habilitado, Visivel from Proprios\n"
                 "union\n"
                 "select C.NomeInterno, CG.Habilitado, CG.Visivel\n"
                 "from P\n"
                 "  join UsuariosPorGrupo UG on UG.Fk_Usuarios = P.Usuario\n"
                 "  join GruposSistema GS on GS.Fk_Grupos = UG.Fk_Grupo and GS.Fk_Sistemas = P.Sistema\n"
                 "  join FormsGrupo FG on FG.Fk_GruposSistema = GS.Pk\n"
                 "  join Forms F on F.Pk = FG.Fk_Forms and F.NomeInterno = P.Form\n"
                 "  join ComponentesGrupo CG on CG.Fk_FormsGrupo = FG.Pk\n"
                 "  join Componentes C on C.Pk = CG.Fk_Componentes\n"
                 "where not exists (select 1 from Proprios PR where PR.Fk_Componentes = CG.Fk_Componentes)",
          .Transacao = "TrDireitosUsusarios"},
         {.Nome = "qDireitoEmpresa",
          .Sql = "select cResult from Proc_DireitoEmpresa(:iPkSistema, :iPkUsuario, :iPkEmpresa)",
          .Transacao = "TrDireitosUsusarios"},
         {.Nome = "qDireitoAutorizante",
          .Sql = "select iPkUsuario, cDireito\n"
                 "from Proc_DireitoAutorizante(:iPkSistema, :cNomeUsuario, :cSenha, :sNomeInternoForm, :iTipoOperacao,\n"
                 "  :cNomeInternoRotina)",
          .Transacao = "TrDireitosUsusarios"},
         // TDMCadFeriados: DiaMes is "DD/MM", MesDia "MMDD".
         {.Nome = "QFeriados",
          .Sql = "select Substr(F.DiaMes, 4, 5) || Substr(F.DiaMes, 1, 2) as MesDia, F.Pk, F.FK_Estados, F.DiaMes,\n"
                 "  F.Ano, F.Descricao, F.FeriadoFixo, F.TipoFeriado, F.CodigoMunicipio, E.SiglaEstados\n"
                 "from Feriados F\n"
                 "  left outer join Estados E on E.Pk = F.FK_Estados\n"
                 "where F.Pk = coalesce(nullif(:Pk, 0), F.Pk)",
          .Transacao = "trFeriados",
          .Atualizacao = "updFeriados"},
         // TDMCadTipoImpressora
         {.Nome = "QTipoImpressoras",
          .Sql = TipoSelect("T.Pk, T.Fk_DriverImpressora, T.Codigo, T.Nome, T.AvancoEsquerda, T.ComandoCorte, D.Descricao",
                            "TipoImpressora", "T", "  left outer join DriverImpressora D on D.Pk = T.Fk_DriverImpressora"),
          .Transacao = "trTipoImpressoras",
          .Atualizacao = "updTipoImpressoras"},
         {.Nome = "QConsultaTipoImpressora",
          .Sql = "select T.Pk, T.Fk_DriverImpressora, T.Codigo, T.Nome, T.AvancoEsquerda, T.ComandoCorte, D.Descricao\n"
                 "from TipoImpressora T\n"
                 "  left outer join DriverImpressora D on D.Pk = T.Fk_DriverImpressora\n"
                 "where upper(T.Nome) = upper(:NomeTipoImpressora)",
          .Transacao = "trTipoImpressoras"},
         // TDMCadConfigDocumentos and TDMConsultaConfigDocumentos
         {.Nome = "qConfiguracaoDocumentos",
          .Sql = TipoSelect("C.Pk, C.Fk_SelectsRelatorios, C.Codigo, C.Descricao, C.Compactado, C.FlagSistema, C.Largura,\n"
                            "  C.LinhasPorPolegada, C.TextoDocumento, S.Descricao as DescricaoSelect",
                            "ConfiguracaoDocumentos", "C",
                            "  left outer join SelectsRelatorios S on S.Pk = C.Fk_SelectsRelatorios"),
          .Transacao = "trCadConfigDocumentos",
          .Atualizacao = "updConfiguracaoDocumentos"},
         {.Nome = "qConfigDocumentos",
          .Sql = "select C.Pk, C.Fk_SelectsRelatorios, C.Codigo, C.Descricao, C.Compactado, C.FlagSistema, C.Largura,\n"
                 "  C.LinhasPorPolegada, C.TextoDocumento, S.TextoSql\n"
                 "from ConfiguracaoDocumentos C\n"
                 "  left outer join SelectsRelatorios S on S.Pk = C.Fk_SelectsRelatorios\n"
                 "where C.Pk = :Pk",
          .Transacao = "trConsultaConfigDocumentos"},
         // TDMCadLookups
         {.Nome = "QLookups", .Sql = "select PK, NomeCadastro, MinimoSelect from Lookups", .Transacao = "TrLookups",
          .Atualizacao = "updLookups"},
         // TDMCadConfigPadraoForms
         {.Nome = "qConfigPadraoForms",
          .Sql = "select C.Pk, C.Fk_Forms, C.ConfiguracaoPadrao, C.GridLibPesquisa, C.GridForm\n"
                 "from ConfiguracaoPadraoForms C\n"
                 "  join Forms F on F.Pk = C.Fk_Forms\n"
                 "where F.Fk_Sistemas = :iPkSistema and upper(F.NomeInterno) = upper(:sNomeFormulario)",
          .Transacao = "trCadConfigPadraoForms",
          .Atualizacao = "updConfigPadraoForms"},
         {.Nome = "qForms",
          .Sql = "select Pk from Forms where Fk_Sistemas = :iPkSistema and upper(NomeInterno) = upper(:sNomeFormulario)",
          .Transacao = "trCadConfigPadraoForms"}},
    .Provedores = {{.Nome = "DSPGenericoKovra", .DataSet = "QPadraoKovra", .PermiteComando = true},
                   {.Nome = "dspCadImagens", .DataSet = "QImagens"},
                   {.Nome = "dspLeImagemBanco", .DataSet = "QLeImagemBanco"},
                   {.Nome = "dspDireitoSistema", .DataSet = "qDireitoSistema", .Papel = TPapelProvedor::Login},
                   {.Nome = "dspDireitoRotina", .DataSet = "qDireitoRotina", .Papel = TPapelProvedor::UsuarioDaSessao},
                   {.Nome = "dspDireitoForm", .DataSet = "qDireitoForm", .Papel = TPapelProvedor::UsuarioDaSessao},
                   {.Nome = "dspDireitoComponente",
                    .DataSet = "qDireitoComponente",
                    .Papel = TPapelProvedor::UsuarioDaSessao},
                   {.Nome = "dspDireitosComponentesForm",
                    .DataSet = "qDireitosComponentesForm",
                    .Papel = TPapelProvedor::UsuarioDaSessao},
                   {.Nome = "dspDireitoEmpresa", .DataSet = "qDireitoEmpresa", .Papel = TPapelProvedor::UsuarioDaSessao},
                   {.Nome = "dspDireitoAutorizante",
                    .DataSet = "qDireitoAutorizante",
                    .Papel = TPapelProvedor::Autorizante},
                   {.Nome = "dspCadFeriados", .DataSet = "QFeriados"},
                   {.Nome = "dspCadTipoImpressora", .DataSet = "QTipoImpressoras"},
                   {.Nome = "dspConsultaTipoImpressora", .DataSet = "QConsultaTipoImpressora"},
                   {.Nome = "dspCadConfigDocumentos", .DataSet = "qConfiguracaoDocumentos"},
                   {.Nome = "dspConfigDocumentos", .DataSet = "qConfigDocumentos"},
                   {.Nome = "dspLookups", .DataSet = "QLookups"},
                   {.Nome = "dspCadConfigPadraoForms", .DataSet = "qConfigPadraoForms"},
                   {.Nome = "dspForms", .DataSet = "qForms"}},
};
