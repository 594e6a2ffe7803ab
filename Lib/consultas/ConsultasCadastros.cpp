/*
 * Holds a fixed list of select statements for screens and hands it out as one shared object. Each
 * entry starts with a dotted name and the SQL text, followed by a list of names beginning with DM
 * and, where needed, a list tying query parameters to the tables whose keys they carry. Nothing
 * runs here: the code only assembles text, and values reach a query through its named parameters.
 * The list is built once and stays unchanged afterwards.
 */
#include "Lib/consultas/ConsultasTelas.h"

// Returns a const reference to a function-local static, so callers share one list instead of
// copying some twenty SQL texts. The first call builds it, under the language's guard against two
// threads doing so at once; later calls just return it.
const std::vector<DefinicaoConsultaTela>& ConsultasCadastros() {
  // Neighbouring literals are joined with nothing between them, so a continuation opens with a
  // space or the piece before it ends in \n; otherwise ":Pk" and "and" would become ":Pkand". In
  // CentroCustoDoCliente, "is distinct from" treats null as a value: with a null :Pk every keyed
  // row still qualifies, where <> would drop them all. The parameter on GRADEPRODUTO also carries
  // the pair FK_PRODUTOS, PRODUTOS, the column that leads from a variant to its product.
  static const std::vector<DefinicaoConsultaTela> Consultas{
      {"Cadastros.CentroCustoDoCliente",
       "select first 1 C.PK from CENTROCUSTO C where C.FK_ENTIDADES = :Cliente and C.PK is distinct from :Pk"
       " and (C.FK_EMPRESAS = :FK_EMPRESAS or C.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)",
       {"DMCadCentroCustos"},
       {{"Cliente", "ENTIDADES"}, {"Pk", "CENTROCUSTO"}}},
      {"Cadastros.FeriadosDoDia",
       "select Pk, DiaMes, Ano, FK_Estados, CodigoMunicipio from Feriados where DiaMes = :DIAMES",
       {}},
      {"Cadastros.TipoImpressoraPorNome",
       "select PK from TIPOIMPRESSORA where NOME = :NOME",
       {}},
      {"Cadastros.OutrasNumeracoesDoTipo",
       "select count(*) as QUANTOS from ParametroNumeracao where FK_TipoCadastro = :TIPO and Pk <> :PK"
       " and (FK_Empresas = :EMPRESA or FK_GrupoEmpresas = :GRUPO or (FK_Empresas is null and FK_GrupoEmpresas is null))",
       {"DMCadParametrosCodigosCadastros"}},
      {"Cadastros.TipoCadastro",
       "select Descricao, UtilizaEmpresa, UtilizaGrupoEmpresa from TipoCadastro where Pk = :TIPO",
       {"DMCadParametrosCodigosCadastros"}},
      {"Cadastros.SqlTipoEtiqueta",
       "select TEXTOSQL, FK_FINALIDADECAMPOSMD from TIPOETIQUETA where PK = :PK",
       {}},
      {"Cadastros.CamposMDDaEtiqueta",
       "Select NomeCampo, FK_TipoCampo From CamposMD Where Cria = 'S' and FK_FinalidadeCamposMD = :FINALIDADE",
       {}},
      {"Cadastros.SqlSelectRelatorio",
       "select TextoSql, Fk_FinalidadeCamposMD from SelectsRelatorios where Pk = :Pk",
       {}},
      {"Cadastros.CamposMDDoRelatorio",
       "Select NomeCampo, FK_TipoCampo From CamposMD Where Cria = 'S' and FK_FinalidadeCamposMD = :Finalidade",
       {}},
      {"Cadastros.EventoCRMDescendente",
       "select IPK from P_EVENTOSCRMDESCENDENTES(:Pk) where IPK = :Anterior",
       {"DMCadEventosCRM"}},
      {"Cadastros.EventosPadraoDoTipo",
       "select FK_TIPOEVENTOCRMAGERAR, FK_PRIORIDADEEXECUCAO from TIPOEVENTOPADRAOCRM"
       " where FK_TIPOEVENTOCRMORIGEM = :Tipo order by PK",
       {"DMCadEventosCRM"}},
      {"Cadastros.OutrasEmpresasDoGrupo",
       "select PK, CODIGO, NOMEREDUZ from EMPRESAS where FK_GRUPOEMPRESAS = :GRUPO and PK <> :EMPRESA"
       " order by CODIGO",
       {"DMCadFuncionarios"}},
      {"Cadastros.FuncionariosAtivos",
       "select PK, CODIGO, NOME, DATAADMISSAO from FUNCIONARIOS"
       " where FK_EMPRESAS = :EMPRESA and DATADEMISSAO is null order by NOME",
       {"DMCadFuncionarios"}},
      {"Cadastros.TitulosGrupoClassFinanceira",
       "select C.PK, C.CODIGOCLASSIFICACAO, C.DESCRICAO from CLASSFINANCEIRA C\n"
       "where C.TITULOGRUPO = 'S' and (C.FK_EMPRESAS = :FK_EMPRESAS or C.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)\n"
       "order by C.CODIGOCLASSIFICACAO",
       {"DMCadClassFinanceira"}},
      {"Cadastros.ProdutoDaGrade",
       "select FK_PRODUTOS from GRADEPRODUTO where PK = :PK",
       {"DMConfiguracaoLoja"},
       {{"PK", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Cadastros.ModeloDaSerie",
       "select M.CODIGO from SERIENOTA S join MODELODOCUMENTOFISCAL M"
       " on M.PK = S.FK_MODELODOCUMENTOFISCAL where S.PK = :PK",
       {"DMConfiguracaoLoja"},
       {{"PK", "SERIENOTA"}}},
      {"Cadastros.CampoDisponivelFormulario",
       "select FK_TIPOCAMPO, NOMEEXTERNO, FK_BASEUSUARIO from CAMPOSFORMULARIODISPONIVEIS where PK = :PK",
       {"DMCadConfiguracaoFormularios"}},
      {"Cadastros.CampoMDFormulario", "select FK_TIPOCAMPO, DESCRICAO, FK_FINALIDADECAMPOSMD from CAMPOSMD where PK = :PK",
       {"DMCadConfiguracaoFormularios"}},
  };
  // The reference stays valid until static objects are destroyed at program exit, so a caller may
  // keep it, or pointers into the list, without copying.
  return Consultas;
}
