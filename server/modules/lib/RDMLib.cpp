/*
 * Defines the library module as one constant table of data, with the SQL that several of its
 * entries share placed in front. The parts of an entry find each other by name: a provider names
 * its query in DataSet, and a query names its transaction in Transacao, its update object in
 * Atualizacao and its master query in Mestre. These names are plain strings, so the compiler does
 * not notice a misspelt one, and renaming a query means changing every string that refers to it.
 * Some names, such as qAreasRelatorio, occur in more than one data module.
 */
#include "platform/data/PedidoLookup.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/cadastros/SegredosConfiguracao.h"
#include "server/modules/lib/ConsultasTelas.h"
#include "server/modules/lib/DadosLayouts.h"
#include "server/modules/lib/LayoutsSistema.h"
#include "server/modules/lib/LeiturasServidor.h"

// The library module: the named lookups' providers of the main database and
// of the postal-code base, and the data modules of the shared services: the
// postal-code and reference tables databases, images, the login and the
// rights of the session's user, holidays, printer types, report, label and
// document layouts, lookups, per-form defaults, and the credentials of the
// routines that sign, transmit and mail, in clear only for a user with the
// right to one of their screens and, for a company's, to that company; and
// the screens' named selects.
namespace {

// Detail select of qOrdemRelatorio in TDMConsultaConfigRelatorios, where :Pk is the key of the
// layout in the master query, not of a sort entry. There is no order by, so a reader that needs
// the sequence must use the Ordem column. TDMCadConfigRelatorios keeps its own text for the same
// seven columns in another order; a new column that both editing and printing need has to be added
// in both places.
const char* const SqlOrdemRelatorio =
    "select Pk, Fk_LayoutsCustomizados, Calculado, Descendente, NomeCampo, Ordem, Quebra from OrdemRelatorio\n"
    "where Fk_LayoutsCustomizados = :Pk";
// Here :Pk is the key of an area, because the master is qAreasRelatorio, which is itself a detail
// of the layout. The query therefore sits on the third level: layout, area, item. As with the sort
// entries, TDMCadConfigRelatorios has a separate text for the same columns, which must be changed
// together with this one when a column is meant for both.
const char* const SqlCamposRelatorio =
    "select Pk, Fk_AreasRelatorio, Fk_TipoCampo, Ano4Digitos, CalculadoNumerico, Coluna, Decimais, Inteiros, Linha,\n"
    "  NomeCampo, PosicaoFinal, PosicaoInicial, SeparadorMilhar, TextoFixo, ZerosAEsquerda\n"
    "from CamposRelatorio where Fk_AreasRelatorio = :Pk";
// A bare column list for use after "select ", so it has no trailing comma, and its query must give
// AcumuladoresRelatorio the alias AC. The expression around it starts with std::string because two
// character pointers cannot be added. That query joins through the areas and hangs directly from
// the layout, so one result holds the accumulators of all its areas, and Fk_AreasRelatorio tells
// which area each belongs to.
const char* const ColunasAcumuladores =
    "AC.Pk, AC.Fk_AreaAReinicializar, AC.Fk_AreasRelatorio, AC.Fk_TipoCampoResumo, AC.ExpressaoAAcumular, AC.Nome";
// Shared by the editing query and the reading query of labels; both must use the alias E. The
// reading query goes on with ", T.TextoSql", so the list must not end in a comma. A column added
// here appears in both modules. In the editing query a :Pk of 0 selects every label of the
// requested standard, and any other value only that label. With iFK_PadraoEtiqueta = 3 labels of
// standards 3 and 4 are returned, with 1 only those of standard 1.
const char* const ColunasEtiqueta =
    "E.Pk, E.Fk_PadraoEtiqueta, E.Fk_TipoEtiqueta, E.Altura, E.AvancoFinalImpressao, E.CarreirasPorPagina, E.Codigo,\n"
    "  E.Colunas, E.Compactado, E.Descricao, E.EspacoEntreCarreiras, E.Grafica, E.Largura, E.LinhasEntreEtiquetas,\n"
    "  E.LinhasFimPagina, E.LinhasInicioPagina, E.LinhasPorPagina, E.LinhasPorPolegada, E.MargemEsquerda,\n"
    "  E.MargemInferior, E.MargemSuperior, E.PapelCarta, E.Temperatura";
// A complete select used unchanged in both label modules, as the detail of qConfiguracaoEtiquetas
// and of qConfigEtiquetas; :Pk is the label's key. In the editing module its rows are also written
// back through updCamposEtiquetas to CAMPOSETIQUETA, so the list needs Pk to identify a row and
// Fk_ConfiguracaoEtiquetas, the column named in FieldLink, to tie it to its label.
const char* const SqlCamposEtiqueta =
    "select Pk, Fk_ConfiguracaoEtiquetas, Fk_FormatoImpressaoCampo, Fk_TipoCampo, Alinhamento, Altura, Ano4Digitos,\n"
    "  Campo, CodBarrasVisivel, Codigo, Coluna, Comprimento, CorFonte, Decimais, Expressao, Fonte, FonteItalico,\n"
    "  FonteNegrito, FonteSublinhado, Inteiros, LarguraBarraFina, LarguraBarraLarga, Linha, NomeFonte, PosicaoFinal,\n"
    "  PosicaoInicial, Reverso, Rotacao, SeparadorMilhar, SubTipoFonte, TamanhoFonte, TextoFixo, ZerosAEsquerda\n"
    "from CamposEtiqueta where Fk_ConfiguracaoEtiquetas = :Pk";
// Columns of the label's image rows under the alias IE, again without a trailing comma because the
// reading query appends more. The editing query takes this list alone, so it carries the reference
// Fk_Imagens but not the picture. The reading query adds I.Imagem and the image type's description
// through left outer joins, so an image row without a matching picture or type is still returned,
// with nulls in those columns.
const char* const ColunasImagensEtiqueta =
    "IE.Pk, IE.Fk_ConfiguracaoEtiquetas, IE.Fk_Imagens, IE.Fk_TipoImagem, IE.Altura, IE.Cor, IE.CorBorda,\n"
    "  IE.EspessuraLinha, IE.Esquerda, IE.Largura, IE.NomeArquivo, IE.Ordem, IE.Topo";
// The extension fields to create of a purpose, with its tables.
const char* const ColunasCamposMD =
    "select M.Pk, M.NomeCampo, M.Fk_TipoCampo, M.TamanhoCaracter, F.NomeTabelaMD, F.NomeTabelaPai, F.NomeFKPai\n"
    "from CamposMD M\n"
    "  join FinalidadeCamposMD F on F.Pk = M.Fk_FinalidadeCamposMD\n";

}  // namespace

// A constant at namespace scope is private to its source file by default; extern makes this one
// visible to the others. It is built at program start, when CondicaoTipoSelect, ChaveOuTodas, the
// secrets functions and the three module functions at the end of the list are called. The order of
// such start-up work between source files is not fixed, so these functions must not depend on
// global objects that another file builds at start-up. Designated initialisers must follow the
// order in which the fields are declared.
extern const DefinicaoModulo RDMLib{
    .Classe = "TRDMLib",
    .Transacoes = {{.Nome = "TrLookupsNomeados", .Parametros = {"read", "read_committed", "rec_version", "nowait"}}},
    .Queries = {{.Nome = "QLookupsNomeados", .Transacao = "TrLookupsNomeados"}},
    .Provedores = {{.Nome = ProvedorLookups,
                    .DataSet = "QLookupsNomeados",
                    .Papel = TPapelProvedor::Lookup,
                    .SomenteLeitura = true}},
    .DataModules =
        {{.Classe = "TDMCorreio",
          .Banco = DefinicaoBanco{.Nome = "dbCorreio", .Secao = "Correio", .LoginDaSecao = true},
          .Transacoes = {{"TrCorreio"},
                         {.Nome = "TrLookupsCorreio",
                          .Parametros = {"read", "read_committed", "rec_version", "nowait"}}},
          .Queries = {{.Nome = "QCorreio", .Sql = "select * from P_PesquisarCep(:sCep)", .Transacao = "TrCorreio"},
                      {.Nome = "QLookupsCorreio", .Transacao = "TrLookupsCorreio"}},
          .Provedores = {{.Nome = "DspCorreio", .DataSet = "QCorreio"},
                         {.Nome = ProvedorLookupsCorreio,
                          .DataSet = "QLookupsCorreio",
                          .Papel = TPapelProvedor::Lookup,
                          .SomenteLeitura = true}}},
         {.Classe = "TDMTabelas",
          .Banco = DefinicaoBanco{.Nome = "dbTabelas", .Secao = "Tabelas"},
          .Transacoes = {{"TrTabelas"}},
          .Queries = {{.Nome = "QProdutosPorEAN",
                       .Sql = "select * from P_PRODUTOSPOREAN(:SPESQUISA)",
                       .Transacao = "TrTabelas"},
                      {.Nome = "QProdutosPorDescricao",
                       .Sql = "select * from P_PRODUTOSPORDESCRICAO(:SPESQUISA)",
                       .Transacao = "TrTabelas"},
                      {.Nome = "QNCMPorEAN13", .Sql = "select CodigoBarra, NCM from NCMPorEAN13", .Transacao = "TrTabelas"}},
          .Provedores = {{.Nome = "dspTabelasProdutosPorEAN", .DataSet = "QProdutosPorEAN"},
                         {.Nome = "dspTabelasProdutosPorDescricao", .DataSet = "QProdutosPorDescricao"},
                         {.Nome = "dspTabelasNCMPorEAN13", .DataSet = "QNCMPorEAN13", .SomenteLeitura = true}}},
         {.Classe = "TDMCadImagens",
          .Transacoes = {{"TrImagens"}, {.Nome = "TrLeImagemBanco", .SemAutoStop = true}},
          .Atualizacoes = {{.Nome = "updImagens", .Tabela = "IMAGENS"},
                           {.Nome = "updLeImagemBanco", .Tabela = "IMAGENS"}},
          .Queries = {{.Nome = "QImagens",
                       .Sql = "select I.Pk, I.Codigo, I.Descricao, I.Imagem from Imagens I\n" +
                              CondicaoTipoSelect("Imagens", "I", "Codigo", false),
                       .Transacao = "TrImagens",
                       .Atualizacao = "updImagens"},
                      {.Nome = "QLeImagemBanco",
                       .Sql = "select Pk, Imagem from Imagens where Pk = :PkImagem",
                       .Transacao = "TrLeImagemBanco",
                       .Atualizacao = "updLeImagemBanco"}},
          .Provedores = {{.Nome = "dspCadImagens", .DataSet = "QImagens"},
                         {.Nome = "dspLeImagemBanco", .DataSet = "QLeImagemBanco"}}},
         {.Classe = "TDMCredenciais",
          .Transacoes = {{"TrCredenciais"}},
          .Queries = {{.Nome = "QContaEmailComum",
                       .Sql =
                           "select ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILNOME, ENVIOEMAILPORTA, ENVIOEMAILSENHA,\n"
                           "  ENVIOEMAILUSASSL, ENVIOEMAILUSATLS, ENVIOEMAILUSUARIO\n"
                           "from ConfiguracaoComum",
                       .Transacao = "TrCredenciais",
                       .Segredos = {"CONFIGURACAOCOMUM.ENVIOEMAILSENHA"}},
                      {.Nome = "QSegredosFaturamento",
                       .Sql =
                           "select FK_EMPRESAS, NFEPROXYPASS, NFSEWSCHAVEACESSO, NFSEWSCHAVEAUTORIZ, NFSEWSFRASESECR,\n"
                           "  NFSEWSSENHA, SENHACERTIFICADODIGITAL\n"
                           "from ConfiguracaoFaturamento\n"
                           "where FK_EMPRESAS = :FK_EMPRESAS",
                       .Transacao = "TrCredenciais",
                       .Segredos = SegredosConfiguracaoFaturamento()}},
          .Provedores = {{.Nome = "dspContaEmailComum",
                          .DataSet = "QContaEmailComum",
                          .Papel = TPapelProvedor::SegredosEmClaro,
                          .SomenteLeitura = true,
                          .FormsDosSegredos = FormsDasCredenciais()},
                         {.Nome = "dspSegredosFaturamento",
                          .DataSet = "QSegredosFaturamento",
                          .Papel = TPapelProvedor::SegredosEmClaro,
                          .SomenteLeitura = true,
                          .FormsDosSegredos = FormsDasCredenciais(),
                          .ParamEmpresa = "FK_EMPRESAS"}}},
         {.Classe = "TDMDireitosUsuarios",
          .Transacoes = {{"TrDireitosUsusarios"}},
          .Queries =
              {{.Nome = "qDireitoSistema",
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
                .Sql = "select cHabilita, cVisivel\n"
                       "from Proc_DireitoComponente(:iPkSistema, :iPkUsuario, :cNomeInternoComponente)",
                .Transacao = "TrDireitosUsusarios"},
               // The user's own rows of the form, and its groups' rows for the
               // components that have none of the user's own.
               {.Nome = "qDireitosComponentesForm",
                .Sql =
                    "with P as (select cast(:sNomeInternoForm as varchar(100)) as Form, cast(:iPkSistema as integer)\n"
                    "             as Sistema, cast(:iPkUsuario as integer) as Usuario from rdb$database),\n"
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
               // The session user's own mail account, read only.
               {.Nome = "qContaEmailUsuario",
                .Sql = "select U.EnvioEmailConta, U.EnvioEmailHost, U.EnvioEmailNome, U.EnvioEmailPorta,\n"
                       "  U.EnvioEmailSenha, U.EnvioEmailUsaSSL, U.EnvioEmailUsaTLS, U.EnvioEmailUsuario\n"
                       "from Usuarios U\n"
                       "where U.Pk = :iPkUsuario",
                .Transacao = "TrDireitosUsusarios",
                .Segredos = {"USUARIOS.ENVIOEMAILSENHA"},
                .SegredosAntesEmClaro = true},
               {.Nome = "qDireitoAutorizante",
                .Sql = "select iPkUsuario, cDireito\n"
                       "from Proc_DireitoAutorizante(:iPkSistema, :cNomeUsuario, :cSenha, :sNomeInternoForm,\n"
                       "  :iTipoOperacao, :cNomeInternoRotina)",
                .Transacao = "TrDireitosUsusarios"}},
          .Provedores =
              {{.Nome = "dspDireitoSistema", .DataSet = "qDireitoSistema", .Papel = TPapelProvedor::Login},
               {.Nome = "dspDireitoRotina", .DataSet = "qDireitoRotina", .Papel = TPapelProvedor::UsuarioDaSessao},
               {.Nome = "dspDireitoForm", .DataSet = "qDireitoForm", .Papel = TPapelProvedor::UsuarioDaSessao},
               {.Nome = "dspDireitoComponente",
                .DataSet = "qDireitoComponente",
                .Papel = TPapelProvedor::UsuarioDaSessao},
               {.Nome = "dspDireitosComponentesForm",
                .DataSet = "qDireitosComponentesForm",
                .Papel = TPapelProvedor::UsuarioDaSessao},
               {.Nome = "dspDireitoEmpresa", .DataSet = "qDireitoEmpresa", .Papel = TPapelProvedor::UsuarioDaSessao},
               {.Nome = "dspContaEmailUsuario",
                .DataSet = "qContaEmailUsuario",
                .Papel = TPapelProvedor::UsuarioDaSessao,
                .SomenteLeitura = true},
               {.Nome = "dspDireitoAutorizante",
                .DataSet = "qDireitoAutorizante",
                .Papel = TPapelProvedor::Autorizante},
               {.Nome = "dspAlteraSenha", .Papel = TPapelProvedor::AlteraSenha}}},
         // DiaMes is "DD/MM", MesDia "MMDD".
         {.Classe = "TDMCadFeriados",
          .Transacoes = {{.Nome = "trFeriados", .SemAutoStop = true}},
          .Atualizacoes = {{.Nome = "updFeriados", .Tabela = "FERIADOS"}},
          .Queries = {{.Nome = "QFeriados",
                       .Sql = "select Substr(F.DiaMes, 4, 5) || Substr(F.DiaMes, 1, 2) as MesDia, F.Pk, F.FK_Estados,\n"
                              "  F.DiaMes, F.Ano, F.Descricao, F.FeriadoFixo, F.TipoFeriado, F.CodigoMunicipio,\n"
                              "  E.SiglaEstados\n"
                              "from Feriados F\n"
                              "  left outer join Estados E on E.Pk = F.FK_Estados\n"
                              "where " +
                              ChaveOuTodas("F"),
                       .Transacao = "trFeriados",
                       .Atualizacao = "updFeriados"}},
          .Provedores = {{.Nome = "dspCadFeriados", .DataSet = "QFeriados"}}},
         {.Classe = "TDMCadTipoImpressora",
          .Transacoes = {{"trTipoImpressoras"}},
          .Atualizacoes = {{.Nome = "updTipoImpressoras", .Tabela = "TIPOIMPRESSORA"}},
          .Queries =
              {{.Nome = "QTipoImpressoras",
                .Sql = "select T.Pk, T.Fk_DriverImpressora, T.Codigo, T.Nome, T.AvancoEsquerda, T.ComandoCorte,\n"
                       "  D.Descricao\n"
                       "from TipoImpressora T\n"
                       "  left outer join DriverImpressora D on D.Pk = T.Fk_DriverImpressora\n" +
                       CondicaoTipoSelect("TipoImpressora", "T", "Codigo", false),
                .Transacao = "trTipoImpressoras",
                .Atualizacao = "updTipoImpressoras"},
               {.Nome = "QConsultaTipoImpressora",
                .Sql = "select T.Pk, T.Fk_DriverImpressora, T.Codigo, T.Nome, T.AvancoEsquerda, T.ComandoCorte,\n"
                       "  D.Descricao\n"
                       "from TipoImpressora T\n"
                       "  left outer join DriverImpressora D on D.Pk = T.Fk_DriverImpressora\n"
                       "where upper(T.Nome) = upper(:NomeTipoImpressora)",
                .Transacao = "trTipoImpressoras"}},
          .Provedores = {{.Nome = "dspCadTipoImpressora", .DataSet = "QTipoImpressoras"},
                         {.Nome = "dspConsultaTipoImpressora", .DataSet = "QConsultaTipoImpressora"}}},
         {.Classe = "TDMCadConfigRelatorios",
          .Transacoes = {{"trConfigRelatorios"}, {"TrCopiaConfigRelatorio"}},
          .Atualizacoes =
              {
                  {.Nome = "updConfigRelatorios", .Tabela = "LAYOUTSCUSTOMIZADOS"},
                  {.Nome = "updOrdemRelatorio", .Tabela = "ORDEMRELATORIO"},
                  // Every column but the break link, which the save's second
                  // step writes once the layout's sort entries exist.
                  {.Nome = "updAreasRelatorio",
                   .Tabela = "AREASRELATORIO",
                   .Insere = "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_TIPOAREARELATORIO,\n"
                             "  ALTURALINHA, CODIGO, INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA)\n"
                             "values (:PK, :FK_LAYOUTSCUSTOMIZADOS, :FK_TIPOAREARELATORIO, :ALTURALINHA, :CODIGO,\n"
                             "  :INIBESECAMPOSVAZIOS, :INICIAAREAEMNOVALINHA)",
                   .Altera =
                       "update AREASRELATORIO set FK_TIPOAREARELATORIO = :FK_TIPOAREARELATORIO,\n"
                       "  ALTURALINHA = :ALTURALINHA, CODIGO = :CODIGO, INIBESECAMPOSVAZIOS = :INIBESECAMPOSVAZIOS,\n"
                       "  INICIAAREAEMNOVALINHA = :INICIAAREAEMNOVALINHA\n"
                       "where PK = :OLD_PK"},
                  {.Nome = "updCamposRelatorio", .Tabela = "CAMPOSRELATORIO"},
                  {.Nome = "updAcumuladoresRelatorio", .Tabela = "ACUMULADORESRELATORIO"},
                  // The break link of the area of that key, whether the row comes as new or changed.
                  {.Nome = "updAreasRelatorioAuxiliar",
                   .Tabela = "AREASRELATORIO",
                   .Insere = "update AREASRELATORIO set FK_ORDEMRELATORIO = :FK_ORDEMRELATORIO where PK = :PK",
                   .Altera = "update AREASRELATORIO set FK_ORDEMRELATORIO = :FK_ORDEMRELATORIO where PK = :PK",
                   .Apaga = "delete from AREASRELATORIO where PK = :OLD_PK"},
                  {.Nome = "updAreasRelatorioAuxDelecao", .Tabela = "AREASRELATORIO"}},
          .Queries =
              {{.Nome = "QConfigRelatorios",
                .Sql = std::string("select L.Pk, L.Fk_SelectsRelatorios, L.Codigo, L.Descricao, "
                                   "L.LinhasPorPolegada, L.FlagSistema,\n"
                                   "  L.ImprimeCompactado, S.Codigo as CodigoTipoRelatorio, "
                                   "S.Descricao as DescricaoTipoRelatorio, L.Paisagem\n"
                                   "from LayoutsCustomizados L\n"
                                   "  left outer join SelectsRelatorios S on S.Pk = L.Fk_SelectsRelatorios\n") +
                       CondicaoTipoSelect("LayoutsCustomizados", "L", "Codigo", false),
                .Transacao = "trConfigRelatorios",
                .Atualizacao = "updConfigRelatorios"},
               {.Nome = "qOrdemRelatorio",
                .Sql = "select Pk, Fk_LayoutsCustomizados, Ordem, NomeCampo, Quebra, Calculado, Descendente\n"
                       "from OrdemRelatorio where Fk_LayoutsCustomizados = :Pk",
                .Transacao = "trConfigRelatorios",
                .Atualizacao = "updOrdemRelatorio",
                .Mestre =
                    "QConfigRelatorios",
                .FieldLink = "FK_LAYOUTSCUSTOMIZADOS"},
               {.Nome = "qAreasRelatorio",
                .Sql = "select A.Pk, A.Codigo, A.Fk_LayoutsCustomizados, A.Fk_TipoAreaRelatorio, A.Fk_OrdemRelatorio,\n"
                       "  A.AlturaLinha, T.Descricao as NomeTipoAreaRelatorio, O.NomeCampo as NomeCampoQuebra,\n"
                       "  A.InibeSeCamposVazios, A.IniciaAreaEmNovaLinha\n"
                       "from AreasRelatorio A\n"
                       "  left outer join TipoAreaRelatorio T on T.Pk = A.Fk_TipoAreaRelatorio\n"
                       "  left outer join OrdemRelatorio O on O.Pk = A.Fk_OrdemRelatorio\n"
                       "where A.Fk_LayoutsCustomizados = :Pk",
                .Transacao = "trConfigRelatorios",
                .Atualizacao = "updAreasRelatorio",
                .Mestre = "QConfigRelatorios",
                .FieldLink = "FK_LAYOUTSCUSTOMIZADOS"},
               {.Nome = "qCamposRelatorio",
                .Sql = "select Pk, Fk_AreasRelatorio, NomeCampo, TextoFixo, Coluna, PosicaoInicial, PosicaoFinal,\n"
                       "  Decimais, Inteiros, SeparadorMilhar, Ano4Digitos, CalculadoNumerico, Linha, ZerosAEsquerda,\n"
                       "  Fk_TipoCampo\n"
                       "from CamposRelatorio where Fk_AreasRelatorio = :Pk",
                .Transacao = "trConfigRelatorios",
                .Atualizacao = "updCamposRelatorio",
                .Mestre = "qAreasRelatorio",
                .FieldLink = "FK_AREASRELATORIO"},
               {.Nome = "qAcumuladoresRelatorio",
                .Sql = "select Pk, Fk_AreasRelatorio, Fk_TipoCampoResumo, Fk_AreaAReinicializar, Nome,\n"
                       "  ExpressaoAAcumular\n"
                       "from AcumuladoresRelatorio where Fk_AreasRelatorio = :Pk",
                .Transacao = "trConfigRelatorios",
                .Atualizacao = "updAcumuladoresRelatorio",
                .Mestre = "qAreasRelatorio",
                .FieldLink = "FK_AREASRELATORIO"},
               {.Nome = "qAreasRelatorioAuxiliar",
                .Sql = "select PK, FK_ORDEMRELATORIO from AREASRELATORIO where 1 = 0",
                .Transacao = "trConfigRelatorios",
                .Atualizacao = "updAreasRelatorioAuxiliar"},
               {.Nome = "qAreasRelatorioAuxDelecao",
                .Sql = "select PK, FK_LAYOUTSCUSTOMIZADOS, FK_ORDEMRELATORIO from AREASRELATORIO\n"
                       "where FK_LAYOUTSCUSTOMIZADOS = :FK_LAYOUTSCUSTOMIZADOS",
                .Transacao = "trConfigRelatorios",
                .Atualizacao = "updAreasRelatorioAuxDelecao"},
               {.Nome = "QCopiaConfigRelatorio",
                .Sql = "select IRESULT from PROC_COPIACONFIGRELATORIO(:IPKCONFIGRELATORIO, :CFLAGSISTEMA)",
                .Transacao = "TrCopiaConfigRelatorio"},
               {.Nome = "QUsuarioMantenedor",
                .Sql = "select cast(:CMANTENEDOR as varchar(1)) as MANTENEDOR from RDB$DATABASE",
                .Transacao = "trConfigRelatorios"}},
          // Built-in layouts are the system maintainer's: the server refuses
          // other sessions' changes to them, and only the maintainer's copies are built-in.
          .Provedores =
              {{.Nome = "dspCadConfigRelatorios",
                .DataSet = "QConfigRelatorios",
                .ConfereDeltaNaoMantenedor = RecusaLayoutsSistema},
               {.Nome = "dspAreasRelatorioAuxiliar",
                .DataSet = "qAreasRelatorioAuxiliar",
                .ConfereDeltaNaoMantenedor = RecusaAreasLayoutsSistema},
               {.Nome = "dspAreasRelatorioAuxDelecao",
                .DataSet = "qAreasRelatorioAuxDelecao",
                .ConfereDeltaNaoMantenedor = RecusaAreasLayoutsSistema},
               {.Nome = "dspCopiaConfigRelatorios",
                .DataSet = "QCopiaConfigRelatorio",
                .ParamMantenedor = "CFLAGSISTEMA"},
               {.Nome = "dspUsuarioMantenedor", .DataSet = "QUsuarioMantenedor", .ParamMantenedor = "CMANTENEDOR"}}},
         {.Classe = "TDMConsultaConfigRelatorios",
          .Transacoes = {{"trConsultaConfigRelatorios"}},
          .Queries =
              {{.Nome = "qLayOutsCustomizados",
                .Sql = "select L.Pk, L.Codigo, L.Descricao, L.LinhasPorPolegada, L.Paisagem, L.ImprimeCompactado,\n"
                       "  S.TextoSQL, S.FK_FinalidadeCamposMD\n"
                       "from LayoutsCustomizados L\n"
                       "  left outer join SelectsRelatorios S on S.Pk = L.Fk_SelectsRelatorios\n"
                       "where L.Pk = :Pk",
                .Transacao = "trConsultaConfigRelatorios"},
               {.Nome = "qAreasRelatorio",
                .Sql = "select A.Pk, A.Fk_LayoutsCustomizados, A.Fk_OrdemRelatorio, A.Fk_TipoAreaRelatorio,\n"
                       "  A.AlturaLinha, A.Codigo, A.InibeSeCamposVazios, A.IniciaAreaEmNovaLinha, O.Quebra, O.Ordem,\n"
                       "  O.NomeCampo\n"
                       "from AreasRelatorio A\n"
                       "  left outer join OrdemRelatorio O on O.Pk = A.Fk_OrdemRelatorio\n"
                       "where A.Fk_LayoutsCustomizados = :Pk",
                .Transacao = "trConsultaConfigRelatorios",
                .Mestre = "qLayOutsCustomizados",
                .FieldLink = "FK_LAYOUTSCUSTOMIZADOS"},
               {.Nome = "qCamposRelatorio",
                .Sql = SqlCamposRelatorio,
                .Transacao = "trConsultaConfigRelatorios",
                .Mestre = "qAreasRelatorio",
                .FieldLink = "FK_AREASRELATORIO"},
               {.Nome = "qTodosAcumuladoresRelatorio",
                .Sql = std::string("select ") + ColunasAcumuladores +
                       "\nfrom AcumuladoresRelatorio AC\n"
                       "  join AreasRelatorio A on A.Pk = AC.Fk_AreasRelatorio\n"
                       "where A.Fk_LayoutsCustomizados = :Pk",
                .Transacao = "trConsultaConfigRelatorios",
                .Mestre = "qLayOutsCustomizados"},
               {.Nome = "qOrdemRelatorio",
                .Sql = SqlOrdemRelatorio,
                .Transacao = "trConsultaConfigRelatorios",
                .Mestre = "qLayOutsCustomizados",
                .FieldLink = "FK_LAYOUTSCUSTOMIZADOS"},
               {.Nome = "qTodosCamposRelatorio",
                .Sql = "select C.NomeCampo, C.CalculadoNumerico\n"
                       "from CamposRelatorio C\n"
                       "  join AreasRelatorio A on A.Pk = C.Fk_AreasRelatorio\n"
                       "where A.Fk_LayoutsCustomizados = :Pk\n"
                       "  and (coalesce(C.NomeCampo, '') <> '' or coalesce(C.CalculadoNumerico, '') <> '')",
                .Transacao = "trConsultaConfigRelatorios"},
               {.Nome = "QCamposMD",
                .Sql = std::string(ColunasCamposMD) + "  join SelectsRelatorios S on S.Fk_FinalidadeCamposMD = F.Pk\n"
                                                      "  join LayoutsCustomizados L on L.Fk_SelectsRelatorios = S.Pk\n"
                                                      "where L.Pk = :Pk and M.Cria = 'S'",
                .Transacao = "trConsultaConfigRelatorios"}},
          .Provedores = {{.Nome = "dspLayOutsCustomizados", .DataSet = "qLayOutsCustomizados"},
                         {.Nome = "dspTodosCamposRelatorio", .DataSet = "qTodosCamposRelatorio"},
                         {.Nome = "dspCamposMDRelatorio", .DataSet = "QCamposMD"}}},
         // The label standards 3 and 4 count as one.
         {.Classe = "TDMCadConfigEtiquetas",
          .Transacoes = {{"trCadConfigEtiquetas"}, {"trCopiaConfigEtiquetas"}},
          .Atualizacoes = {{.Nome = "updConfiguracaoEtiquetas", .Tabela = "CONFIGURACAOETIQUETAS"},
                           {.Nome = "updCamposEtiquetas", .Tabela = "CAMPOSETIQUETA"},
                           {.Nome = "updImagensEtiquetas", .Tabela = "IMAGENSETIQUETAS"}},
          .Queries = {{.Nome = "qConfiguracaoEtiquetas",
                       .Sql = std::string("select ") + ColunasEtiqueta +
                              "\nfrom ConfiguracaoEtiquetas E\n"
                              "where (cast(:Pk as integer) = 0 or E.Pk = :Pk)\n"
                              "  and (E.Fk_PadraoEtiqueta = cast(:iFK_PadraoEtiqueta as integer)\n"
                              "       or (:iFK_PadraoEtiqueta in (3, 4) and E.Fk_PadraoEtiqueta in (3, 4)))",
                       .Transacao = "trCadConfigEtiquetas",
                       .Atualizacao = "updConfiguracaoEtiquetas"},
                      {.Nome = "qCamposEtiquetas",
                       .Sql = SqlCamposEtiqueta,
                       .Transacao = "trCadConfigEtiquetas",
                       .Atualizacao = "updCamposEtiquetas",
                       .Mestre = "qConfiguracaoEtiquetas",
                       .FieldLink = "FK_CONFIGURACAOETIQUETAS"},
                      {.Nome = "QImagensEtiquetas",
                       .Sql = std::string("select ") + ColunasImagensEtiqueta +
                              "\nfrom ImagensEtiquetas IE where IE.Fk_ConfiguracaoEtiquetas = :Pk",
                       .Transacao = "trCadConfigEtiquetas",
                       .Atualizacao = "updImagensEtiquetas",
                       .Mestre = "qConfiguracaoEtiquetas",
                       .FieldLink = "FK_CONFIGURACAOETIQUETAS"},
                      {.Nome = "QCopiaConfigEtiquetas",
                       .Sql = "select IRESULT from PROC_COPIACONFIGETIQUETAS(:IPKCONFIGETIQUETA, :CFLAGSISTEMA)",
                       .Transacao = "trCopiaConfigEtiquetas"}},
          .Provedores = {{.Nome = "dspCadConfigEtiquetas", .DataSet = "qConfiguracaoEtiquetas"},
                         {.Nome = "dspCopiaConfigEtiquetas", .DataSet = "QCopiaConfigEtiquetas"}}},
         {.Classe = "TDMConsultaConfigEtiquetas",
          .Transacoes = {{"trConsultaConfigEtiquetas"}},
          .Queries = {{.Nome = "qConfigEtiquetas",
                       .Sql = std::string("select ") + ColunasEtiqueta +
                              ", T.TextoSql, T.Fk_FinalidadeCamposMD\n"
                              "from ConfiguracaoEtiquetas E\n"
                              "  left outer join TipoEtiqueta T on T.Pk = E.Fk_TipoEtiqueta\n"
                              "where E.Pk = :Pk",
                       .Transacao = "trConsultaConfigEtiquetas"},
                      {.Nome = "qCamposEtiqueta",
                       .Sql = SqlCamposEtiqueta,
                       .Transacao = "trConsultaConfigEtiquetas",
                       .Mestre = "qConfigEtiquetas",
                       .FieldLink = "FK_CONFIGURACAOETIQUETAS"},
                      {.Nome = "QImagensEtiquetas",
                       .Sql = std::string("select ") + ColunasImagensEtiqueta +
                              ", I.Imagem, TI.Descricao as DescricaoTipoImagem\n"
                              "from ImagensEtiquetas IE\n"
                              "  left outer join Imagens I on I.Pk = IE.Fk_Imagens\n"
                              "  left outer join TipoImagem TI on TI.Pk = IE.Fk_TipoImagem\n"
                              "where IE.Fk_ConfiguracaoEtiquetas = :Pk",
                       .Transacao = "trConsultaConfigEtiquetas",
                       .Mestre = "qConfigEtiquetas",
                       .FieldLink = "FK_CONFIGURACAOETIQUETAS"},
                      {.Nome = "qTodosCamposEtiqueta",
                       .Sql = "select Campo, Expressao from CamposEtiqueta\n"
                              "where Fk_ConfiguracaoEtiquetas = :Pk\n"
                              "  and (coalesce(Campo, '') <> '' or coalesce(Expressao, '') <> '')",
                       .Transacao = "trConsultaConfigEtiquetas"},
                      // No transaction of its own: the connection's default one.
                      {.Nome = "QCamposMD",
                       .Sql = std::string(ColunasCamposMD) + "  join TipoEtiqueta T on T.Fk_FinalidadeCamposMD = F.Pk\n"
                                                             "where T.Pk = :Pk and M.Cria = 'S'"}},
          .Provedores = {{.Nome = "dspConfigEtiquetas", .DataSet = "qConfigEtiquetas"},
                         {.Nome = "dspTodosCamposEtiqueta", .DataSet = "qTodosCamposEtiqueta"},
                         {.Nome = "dspCamposMDEtiqueta", .DataSet = "QCamposMD"}}},
         {.Classe = "TDMCadConfigDocumentos",
          .Transacoes = {{"trCadConfigDocumentos"}},
          .Atualizacoes = {{.Nome = "updConfiguracaoDocumentos", .Tabela = "CONFIGURACAODOCUMENTOS"}},
          .Queries = {{.Nome = "qConfiguracaoDocumentos",
                       .Sql =
                           "select C.Pk, C.Fk_SelectsRelatorios, C.Codigo, C.Descricao, C.Compactado, C.FlagSistema,\n"
                           "  C.Largura, C.LinhasPorPolegada, C.TextoDocumento, S.Descricao as DescricaoSelect\n"
                           "from ConfiguracaoDocumentos C\n"
                           "  left outer join SelectsRelatorios S on S.Pk = C.Fk_SelectsRelatorios\n" +
                           CondicaoTipoSelect("ConfiguracaoDocumentos", "C", "Codigo", false),
                       .Transacao = "trCadConfigDocumentos",
                       .Atualizacao = "updConfiguracaoDocumentos"}},
          .Provedores = {{.Nome = "dspCadConfigDocumentos", .DataSet = "qConfiguracaoDocumentos"}}},
         {.Classe = "TDMConsultaConfigDocumentos",
          .Transacoes = {{"trConsultaConfigDocumentos"}},
          .Queries = {{.Nome = "qConfigDocumentos",
                       .Sql =
                           "select C.Pk, C.Fk_SelectsRelatorios, C.Codigo, C.Descricao, C.Compactado, C.FlagSistema,\n"
                           "  C.Largura, C.LinhasPorPolegada, C.TextoDocumento, S.TextoSql\n"
                           "from ConfiguracaoDocumentos C\n"
                           "  left outer join SelectsRelatorios S on S.Pk = C.Fk_SelectsRelatorios\n"
                           "where C.Pk = :Pk",
                       .Transacao = "trConsultaConfigDocumentos"}},
          .Provedores = {{.Nome = "dspConfigDocumentos", .DataSet = "qConfigDocumentos"}}},
         {.Classe = "TDMCadLookups",
          .Transacoes = {{"TrLookups"}},
          .Atualizacoes = {{.Nome = "updLookups", .Tabela = "LOOKUPS"}},
          .Queries = {{.Nome = "QLookups",
                       .Sql = "select PK, NomeCadastro, MinimoSelect from Lookups",
                       .Transacao = "TrLookups",
                       .Atualizacao = "updLookups"}},
          .Provedores = {{.Nome = "dspLookups", .DataSet = "QLookups"}}},
         {.Classe = "TDMCadConfigPadraoForms",
          .Transacoes = {{"trCadConfigPadraoForms"}},
          .Atualizacoes = {{.Nome = "updConfigPadraoForms", .Tabela = "CONFIGURACAOPADRAOFORMS"}},
          .Queries = {{.Nome = "qConfigPadraoForms",
                       .Sql = "select C.Pk, C.Fk_Forms, C.ConfiguracaoPadrao, C.GridLibPesquisa, C.GridForm\n"
                              "from ConfiguracaoPadraoForms C\n"
                              "  join Forms F on F.Pk = C.Fk_Forms\n"
                              "where F.Fk_Sistemas = :iPkSistema and upper(F.NomeInterno) = upper(:sNomeFormulario)",
                       .Transacao = "trCadConfigPadraoForms",
                       .Atualizacao = "updConfigPadraoForms"},
                      {.Nome = "qForms",
                       .Sql = "select Pk from Forms\n"
                              "where Fk_Sistemas = :iPkSistema and upper(NomeInterno) = upper(:sNomeFormulario)",
                       .Transacao = "trCadConfigPadraoForms"}},
          .Provedores = {{.Nome = "dspCadConfigPadraoForms", .DataSet = "qConfigPadraoForms"},
                         {.Nome = "dspForms", .DataSet = "qForms"}}},
         ModuloConsultasTelas(),
         DMDadosLayouts(),
         DMLeiturasServidor()},
};
