/*
 * Declares the data module for registering manifests: one root query, QMDF, and a tree of detail
 * queries that hang from it by name. QCarregamento, QDescarregamento, QPercurso, QVeiculos and
 * QMotoristas sit directly under QMDF, while the deep branch runs QDescarregamento, QDocumentos,
 * QUnidadeTransporte, QUnidadeCarga. Each detail takes the key of its master's current row as :Pk.
 * All of them share the transaction TrMDF, and only the root has a provider, dspMDF. The names are
 * plain text, so a query renamed in one place must be renamed wherever it is used as master, data
 * set or update.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The transport manifests of the company (one key or all) with their nine
// nested levels: loading municipalities, unloading municipalities with
// their documents, each document's transport units and each unit's cargo
// units, the states crossed, the vehicles and the drivers. Every level is
// written by its key; a manifest's deletion takes its levels with it (the
// tables' cascading keys).
namespace {

// Builds one level below the manifest. FieldLink names, in upper case, the column of this level
// that holds the master's key, and the same column must stand both in the select list and in the
// where clause against :Pk. For QDocumentos that is FK_DESCARREGAMENTOMDF with master
// QDescarregamento, so a document belongs to an unloading municipality and not to the manifest
// itself.
DefinicaoQuery NivelMDF(const char* Nome, std::string Sql, const char* Atualizacao, const char* Mestre,
                        const char* FieldLink) {
  // The transaction is fixed here so that no level can end up in another one than the root's.
  // Atualizacao has to match a Nome in the module's Atualizacoes. Designated initializers must
  // follow the order in which the struct declares its members, so these lines cannot be shuffled
  // freely.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrMDF",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

}  // namespace

// The state name and the vehicle's code and description come from subselects with "first 1"
// instead of joins: two Veiculos rows with the same plate would otherwise return the VeiculosMDF
// row twice. Both vehicle subselects order by C.Pk, so code and description come from the same
// Veiculos row; change one order and they may describe different vehicles. A plate without a match
// gives null and the row stays. The update entries name the tables in upper case, one for each
// query.
extern const DefinicaoModulo DMCadMDF{
    .Classe = "TRDMCadMDF",
    .Transacoes = {{"TrMDF"}},
    .Atualizacoes = {{.Nome = "updMDF", .Tabela = "MDF"},
                     {.Nome = "updCarregamentoMDF", .Tabela = "CARREGAMENTOMDF"},
                     {.Nome = "updDescarregamentoMDF", .Tabela = "DESCARREGAMENTOMDF"},
                     {.Nome = "updDocumentoMDF", .Tabela = "DOCUMENTOMDF"},
                     {.Nome = "updUnidadeTransporteMDF", .Tabela = "UNIDADETRANSPORTEMDF"},
                     {.Nome = "updUnidadeCargaMDF", .Tabela = "UNIDADECARGAMDF"},
                     {.Nome = "updPercursoMDF", .Tabela = "PERCURSOMDF"},
                     {.Nome = "updVeiculosMDF", .Tabela = "VEICULOSMDF"},
                     {.Nome = "updMotoristasMDF", .Tabela = "MOTORISTASMDF"}},
    .Queries =
        {{.Nome = "QMDF",
          .Sql = "select M.Pk, M.FK_Empresas, M.FK_ModalidadeTransporte, M.FK_SerieNota, M.ChaveMDFe,\n"
                 "  M.DataCancelamento, M.DataEmissao, M.DataEncerramento, M.DataRecebimentoMDFe, M.DataSaida,\n"
                 "  M.FormaEmissao, M.HoraEmissao, M.HoraRecebimentoMDFe, M.HoraSaida, M.InfAdicionalContribuinte,\n"
                 "  M.InfAdicionalFisco, M.Numero, M.PesoCarga, M.ProtocoloCancelamento, M.ProtocoloEncerramento,\n"
                 "  M.ProtocoloMDFe, M.QuantidadeCTe, M.QuantidadeMDFe, M.QuantidadeNFe, M.Status,\n"
                 "  M.UFCarregamento, M.UFDescarregamento, M.UnidadeMedida, M.ValorCarga,\n"
                 "  T.Descricao as DescrModalidadeTransporte, S.CodSerieNota\n"
                 "from MDF M\n"
                 "  left outer join ModalidadeTransporte T on T.Pk = M.FK_ModalidadeTransporte\n"
                 "  left outer join SerieNota S on S.Pk = M.FK_SerieNota\n"
                 "where " + ChaveOuTodas("M") + "\n"
                 "  and M.FK_Empresas = :Fk_Empresas",
          .Transacao = "TrMDF",
          .Atualizacao = "updMDF"},
         NivelMDF("QCarregamento",
                  "select C.Pk, C.FK_MDF, C.CodigoMunicipio, C.NomeMunicipio\n"
                  "from CarregamentoMDF C\n"
                  "where C.FK_MDF = :Pk\n"
                  "order by C.Pk",
                  "updCarregamentoMDF", "QMDF", "FK_MDF"),
         NivelMDF("QDescarregamento",
                  "select D.Pk, D.FK_MDF, D.CodigoMunicipio, D.NomeMunicipio\n"
                  "from DescarregamentoMDF D\n"
                  "where D.FK_MDF = :Pk\n"
                  "order by D.Pk",
                  "updDescarregamentoMDF", "QMDF", "FK_MDF"),
         NivelMDF("QDocumentos",
                  "select D.Pk, D.FK_DescarregamentoMDF, D.Chave, D.Reentrega\n"
                  "from DocumentoMDF D\n"
                  "where D.FK_DescarregamentoMDF = :Pk\n"
                  "order by D.Pk",
                  "updDocumentoMDF", "QDescarregamento", "FK_DESCARREGAMENTOMDF"),
         NivelMDF("QUnidadeTransporte",
                  "select U.Pk, U.FK_DocumentoMDF, U.FK_TipoUnidadeTransporte, U.Identificacao, U.QuantidadeRateada,\n"
                  "  T.Descricao as DescTipoUnidadeTransporte\n"
                  "from UnidadeTransporteMDF U\n"
                  "  left outer join TipoUnidadeTransporte T on T.Pk = U.FK_TipoUnidadeTransporte\n"
                  "where U.FK_DocumentoMDF = :Pk\n"
                  "order by U.Pk",
                  "updUnidadeTransporteMDF", "QDocumentos", "FK_DOCUMENTOMDF"),
         NivelMDF("QUnidadeCarga",
                  "select U.Pk, U.FK_UnidadeTransporteMDF, U.FK_TipoUnidadeCarga, U.Identificacao, U.QuantidadeRateada,\n"
                  "  T.Descricao as DescTipoUnidadeCarga\n"
                  "from UnidadeCargaMDF U\n"
                  "  left outer join TipoUnidadeCarga T on T.Pk = U.FK_TipoUnidadeCarga\n"
                  "where U.FK_UnidadeTransporteMDF = :Pk\n"
                  "order by U.Pk",
                  "updUnidadeCargaMDF", "QUnidadeTransporte", "FK_UNIDADETRANSPORTEMDF"),
         NivelMDF("QPercurso",
                  "select P.Pk, P.FK_MDF, P.UFPercurso,\n"
                  "  (select first 1 E.Descricao from Estados E where E.SiglaEstados = P.UFPercurso) as NomeEstado\n"
                  "from PercursoMDF P\n"
                  "where P.FK_MDF = :Pk\n"
                  "order by P.Pk",
                  "updPercursoMDF", "QMDF", "FK_MDF"),
         NivelMDF("QVeiculos",
                  "select V.Pk, V.FK_MDF, V.FK_TipoCarroceria, V.FK_TipoVeiculo, V.CapacidadeKG, V.CapacidadeM3,\n"
                  "  V.CodigoAgendamentoPorto, V.Placa, V.Renavan, V.RNTRC, V.Tara, V.UF,\n"
                  "  (select first 1 C.CodigoInterno from Veiculos C where C.Placa = V.Placa order by C.Pk)\n"
                  "    as CodigoInterno,\n"
                  "  (select first 1 C.Descricao from Veiculos C where C.Placa = V.Placa order by C.Pk)\n"
                  "    as DescricaoVeiculo\n"
                  "from VeiculosMDF V\n"
                  "where V.FK_MDF = :Pk\n"
                  "order by V.Pk",
                  "updVeiculosMDF", "QMDF", "FK_MDF"),
         NivelMDF("QMotoristas",
                  "select D.Pk, D.FK_MDF, D.FK_Funcionarios, D.Nome, D.CPF\n"
                  "from MotoristasMDF D\n"
                  "where D.FK_MDF = :Pk\n"
                  "order by D.Pk",
                  "updMotoristasMDF", "QMDF", "FK_MDF")},
    .Provedores = {{.Nome = "dspMDF", .DataSet = "QMDF"}},
};
