#include "Lib/consultas/ConsultasTelas.h"

const std::vector<DefinicaoConsultaTela>& ConsultasSistema() {
  static const std::vector<DefinicaoConsultaTela> Consultas{
      {"Sistema.TipoEmpresa",
       "select TIPOEMPRESA from EMPRESAS where PK = :PKEMPRESA",
       {"DMCadProdutos"}},
      {"Sistema.RegimeEmpresa",
       "select TIPOEMPRESA, SIMPLESNACIONAL from EMPRESAS where PK = :PKEMPRESA",
       {"DMImportaProdutosPeloXML", "DMImportaProduto", "DMCadProdutos"}},
      {"Sistema.EstadoPorSigla",
       "select PK from ESTADOS where SIGLAESTADOS = :SIGLA",
       {"DMCadClassificacaoFiscalIPI"}},
      {"Sistema.EmpresaAtual",
       "select Pk, Codigo, Nome, NomeReduz, CNPJ, FK_GrupoEmpresas, FK_Imagens, FK_Estados from Empresas "
       "where PK = :PKEMPRESA",
       {}},
      {"Sistema.MascaraProduto",
       "select N.Codigo, N.Tamanho, N.AlfaNumerico, M.TamanhoVariavelUltimoNivel\n"
       "from MascaraProduto M\n"
       "  join NivelMascaraProduto N on N.FK_MascaraProduto = M.Pk\n"
       "where M.FK_Empresas = :Empresa or M.FK_GrupoEmpresas = :Grupo\n"
       "order by N.Codigo",
       {}},
      {"Sistema.VersaoBanco",
       "select max(Pk) as VersaoScript, max(AplicadoEm) as DataAtualizacao, current_date as DataAtual\n"
       "from VersaoBanco",
       {}},
      {"Sistema.ParcelasDoCliente",
       "select Paga2a, Paga3a, Paga4a, Paga5a, Paga6a, PagaNosDias, FK_InicioCobranca from Clientes"
       " where FK_Entidades = :FK_Entidades",
       {},
       {{"FK_Entidades", "ENTIDADES"}}},
      {"Sistema.DadosConstraint",
       "select cTabelaMaster, cTabelaDetalhe from Proc_DadosConstraints(:cNomeConstraint)",
       {}},
      {"Sistema.Feriados",
       "select FK_Estados, DiaMes, Ano, FeriadoFixo, TipoFeriado, CodigoMunicipio from Feriados",
       {}},
      {"Sistema.EstadoMunicipioEmpresa",
       "select FK_Estados, CodigoMunicipio from Empresas where PK = :PKEMPRESA",
       {}},
      {"Sistema.DataBanco",
       "select current_date as DATABANCO, (select coalesce(max(Pk), 0) + 1 from ConfiguracaoLoja) as PK from KVDUAL",
       {"DMDataFaturamento"}},
      {"Sistema.VendedorDoUsuarioNaEmpresa",
       "select first 1 Pk from Vendedor where FK_Usuarios = :Usuario and FK_Empresas = :Empresa",
       {}},
      {"Sistema.VendedorDoUsuarioNoGrupo",
       "select first 1 Pk from Vendedor where FK_Usuarios = :Usuario and FK_GrupoEmpresas = :Grupo",
       {}},
      {"Sistema.Feriado.P_EhFeriadoEmpresa", "select cResult from P_EhFeriadoEmpresa(:sData, :iPk)", {}},
      {"Sistema.Feriado.P_EhFeriadoEntidade", "select cResult from P_EhFeriadoEntidade(:sData, :iPk)", {},
       {{"iPk", "ENTIDADES"}}},
      {"Sistema.RateioCentroCusto",
       "select FK_CentroCusto, Percentual from PercentualRateioCentroCusto"
       " where FK_RateioCentroCusto = :FK_RateioCentroCusto order by Pk",
       {},
       {{"FK_RateioCentroCusto", "RATEIOCENTROCUSTO"}}},
      {"Sistema.RateioAreas",
       "select FK_AreasEmpresa, PercentualRateio from PercRateioAreasEmpresa"
       " where FK_RateioAreasEmpresa = :FK_RateioAreasEmpresa order by Pk",
       {},
       {{"FK_RateioAreasEmpresa", "RATEIOAREASEMPRESA"}}},
      // The columns and the table of a unique index, for the message of a duplicate key.
      {"Sistema.ColunasDoIndice",
       "select S.rdb$field_name from rdb$index_segments S where S.rdb$index_name = :NomeIndice "
       "order by S.rdb$field_position",
       {}},
      {"Sistema.TabelaDoIndice", "select I.rdb$relation_name from rdb$indices I where I.rdb$index_name = :NomeIndice",
       {}},
      {"Sistema.NumeracaoAutomatica",
       "Select p.Sequencial from parametronumeracao p, tipocadastro t where t.descricao = :Descricao and"
       " t.pk = p.fk_tipocadastro and (p.fk_empresas = :Empresa or p.fk_grupoempresas = :Grupo or"
       " (p.fk_empresas is null and p.fk_grupoempresas is null))",
       {}},
  };
  return Consultas;
}
