// The transport manifest module DMCadMDF (its nine nested levels, each
// writing all the columns of its table, the keys the database gives the
// rows sent without one, a manifest's deletion taking its levels) and the
// vehicles of the company or its group (DmCadVeiculos).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Checks the two modules from two sides: the columns each query writes or only reads, and the rows
// that the selections and the tables give on seeded data. For the selections, a test sets the SQL
// text first, then fills the parameters by name with AtribuiNoManifesto, then lets ChavesDasLinhas
// open the query and reduce the answer to its keys. The order matters because the parameters are
// looked up among those the query already has.
void AtribuiNoManifesto(TKvQuery& Q, const std::string& Nome, TValor Valor) {
  // Names are compared without regard to case, so Fk_Empresas and FK_Empresas reach the same
  // parameter. The loop goes on after a match, which sets a name in each entry that carries it; a
  // name the query lacks changes nothing.
  for (size_t I = 0; I < Q.Params().Count(); ++I)
    if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
}

// Gives the keys in the order the query answers them, parted by one blank: keys 1 and 2 become "1
// 2", and no rows give an empty text. The query must select a column PK.
std::string ChavesDasLinhas(TKvQuery& Q) {
  std::string Lista;
  for (Q.Open(); !Q.Eof(); Q.Next())
    Lista += (Lista.empty() ? "" : " ") + std::to_string(Q.FieldByName("PK").ComoInteiro());
  Q.Close();
  return Lista;
}

// The eight tables below MDF, which is itself left out because it is the row being deleted. The
// names are joined straight into the SQL text, so they must be plain table names.
const char* const TabelasDoManifesto[] = {"CARREGAMENTOMDF", "DESCARREGAMENTOMDF", "DOCUMENTOMDF",
                                          "UNIDADETRANSPORTEMDF", "UNIDADECARGAMDF", "PERCURSOMDF",
                                          "VEICULOSMDF", "MOTORISTASMDF"};

}  // namespace

// Inserts no rows and takes BancoModelo(), while the tests below that write take
// CopiaBancoModelo().
TEST(CadMDFModulo, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  // Mestre names the query a level hangs on and is empty for the manifest alone. The longest chain
  // is QMDF, QDescarregamento, QDocumentos, QUnidadeTransporte, QUnidadeCarga; the other levels
  // hang directly on QMDF. SoLeitura holds what a select brings along without writing it to the
  // level's table, such as NomeEstado beside UFPercurso.
  const struct {
    const char *Query, *Mestre, *Tabela, *Escritas, *SoLeitura;
  } Niveis[] = {
      {"QMDF", "", "MDF",
       "Pk FK_Empresas FK_ModalidadeTransporte FK_SerieNota ChaveMDFe DataCancelamento DataEmissao DataEncerramento "
       "DataRecebimentoMDFe DataSaida FormaEmissao HoraEmissao HoraRecebimentoMDFe HoraSaida InfAdicionalContribuinte "
       "InfAdicionalFisco Numero PesoCarga ProtocoloCancelamento ProtocoloEncerramento ProtocoloMDFe QuantidadeCTe "
       "QuantidadeMDFe QuantidadeNFe Status UFCarregamento UFDescarregamento UnidadeMedida ValorCarga",
       "DescrModalidadeTransporte CodSerieNota"},
      {"QCarregamento", "QMDF", "CARREGAMENTOMDF", "Pk FK_MDF CodigoMunicipio NomeMunicipio", ""},
      {"QDescarregamento", "QMDF", "DESCARREGAMENTOMDF", "Pk FK_MDF CodigoMunicipio NomeMunicipio", ""},
      {"QDocumentos", "QDescarregamento", "DOCUMENTOMDF", "Pk FK_DescarregamentoMDF Chave Reentrega", ""},
      {"QUnidadeTransporte", "QDocumentos", "UNIDADETRANSPORTEMDF",
       "Pk FK_DocumentoMDF FK_TipoUnidadeTransporte Identificacao QuantidadeRateada", "DescTipoUnidadeTransporte"},
      {"QUnidadeCarga", "QUnidadeTransporte", "UNIDADECARGAMDF",
       "Pk FK_UnidadeTransporteMDF FK_TipoUnidadeCarga Identificacao QuantidadeRateada", "DescTipoUnidadeCarga"},
      {"QPercurso", "QMDF", "PERCURSOMDF", "Pk FK_MDF UFPercurso", "NomeEstado"},
      {"QVeiculos", "QMDF", "VEICULOSMDF",
       "Pk FK_MDF FK_TipoCarroceria FK_TipoVeiculo CapacidadeKG CapacidadeM3 CodigoAgendamentoPorto Placa Renavan "
       "RNTRC Tara UF",
       "CodigoInterno DescricaoVeiculo"},
      {"QMotoristas", "QMDF", "MOTORISTASMDF", "Pk FK_MDF FK_Funcionarios Nome CPF", ""},
  };
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadMDF", N.Query);
    EXPECT_EQ(D.Mestre, N.Mestre);
    EXPECT_FALSE(D.Atualizacao.empty());
    // Both lists are compared whole, so one name too many or too few, written or read only, fails
    // the level that the trace names.
    const TCamposDoNivel Campos = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    EXPECT_EQ(Campos.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(Campos.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
}

// The rows of the levels the client sends without a key get one from the
// database; deleting the manifest removes every level.
TEST(CadMDFModulo, NiveisComChavePeloBancoEApagadosComOManifesto) {
  TBancoTeste B(CopiaBancoModelo());
  // Explicit keys are given only to rows that a lower level names: the manifest, the unloading,
  // the document and the transport unit. The other five rows leave PK out, and it is their keys
  // the database has to supply.
  Executa(B.Banco,
          {"insert into MDF (PK, FK_EMPRESAS, NUMERO, STATUS) values (1, 1, 77, 'N')",
           "insert into CARREGAMENTOMDF (FK_MDF, CODIGOMUNICIPIO) values (1, 3550308)",
           "insert into PERCURSOMDF (FK_MDF, UFPERCURSO) values (1, 'PR')",
           "insert into DESCARREGAMENTOMDF (PK, FK_MDF, CODIGOMUNICIPIO) values (1, 1, 4205407)",
           "insert into DOCUMENTOMDF (PK, FK_DESCARREGAMENTOMDF, CHAVE) values (1, 1, '1')",
           "insert into UNIDADETRANSPORTEMDF (PK, FK_DOCUMENTOMDF, FK_TIPOUNIDADETRANSPORTE) values (1, 1, 1)",
           "insert into UNIDADECARGAMDF (FK_UNIDADETRANSPORTEMDF, FK_TIPOUNIDADECARGA) values (1, 1)",
           "insert into VEICULOSMDF (FK_MDF, PLACA) values (1, 'ABC1234')",
           "insert into MOTORISTASMDF (FK_MDF, NOME) values (1, 'JOSE')"});
  // One row per table with PK not null shows that the rows sent without a key were stored with
  // one.
  for (const char* Tabela : TabelasDoManifesto) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Linhas(B.Banco, std::string("select count(*) from ") + Tabela + " where PK is not null").at(0).at(0),
              "1");
  }
  // Only the manifest is deleted by name. On the unloading branch the deletion has to travel four
  // tables down, from DESCARREGAMENTOMDF to UNIDADECARGAMDF.
  Executa(B.Banco, {"delete from MDF where PK = 1"});
  // This count has no condition on PK, so a leftover row would be seen whatever its key.
  for (const char* Tabela : TabelasDoManifesto) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Linhas(B.Banco, std::string("select count(*) from ") + Tabela).at(0).at(0), "0");
  }
}

// The company's manifests only; a key of another company answers nothing.
TEST(CadMDFModulo, ManifestosDaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into MDF (PK, FK_EMPRESAS, NUMERO) values (1, 1, 1)",
                    "insert into MDF (PK, FK_EMPRESAS, NUMERO) values (2, 1, 2)",
                    "insert into MDF (PK, FK_EMPRESAS, NUMERO) values (3, 2, 1)"});
  // Key 0 asks for all the manifests of the company. Manifest 3 belongs to company 2, so key 3
  // asked by company 1 gives an empty text, although the same row is answered to company 2.
  const struct {
    int Pk, Empresa;
    const char* Chaves;
  } Casos[] = {{0, 1, "1 2"}, {2, 1, "2"}, {3, 1, ""}, {0, 2, "3"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " " + std::to_string(C.Empresa));
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    // The ordering is added behind the module's own SQL, which works while that text has no order
    // by of its own and calls its main table M. Without it "1 2" would depend on the order the
    // database happens to read.
    Q.SetSQLText(QueryDoModulo("TRDMCadMDF", "QMDF").Sql + "\norder by M.Pk");
    AtribuiNoManifesto(Q, "Pk", TValor::Inteiro32(C.Pk));
    AtribuiNoManifesto(Q, "Fk_Empresas", TValor::Inteiro32(C.Empresa));
    EXPECT_EQ(ChavesDasLinhas(Q), C.Chaves);
  }
}

// A vehicle of the company or of its group; not another company's.
TEST(CadVeiculosModulo, VeiculosDaEmpresaOuDoGrupo) {
  TBancoTeste B(CopiaBancoModelo());
  // Vehicle 1 belongs to company 1, vehicle 2 to group 7 without any company, and vehicle 3 to
  // company 2, so each row can be reached by one kind of ownership only.
  Executa(B.Banco, {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (7, 7, 'GRUPO')",
                    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into VEICULOS (PK, FK_EMPRESAS, PLACA) values (1, 1, 'AAA1111')",
                    "insert into VEICULOS (PK, FK_GRUPOEMPRESAS, PLACA) values (2, 7, 'BBB2222')",
                    "insert into VEICULOS (PK, FK_EMPRESAS, PLACA) values (3, 2, 'CCC3333')"});
  const DefinicaoQuery& D = QueryDoModulo("TRDmCadVeiculos", "qVeiculos");
  const TCamposDoNivel Campos = CamposDoNivel(B.Banco, D.Sql, "VEICULOS");
  EXPECT_EQ(Campos.Escritos, NomesOrdenados("Pk FK_Empresas FK_GrupoEmpresas FK_TipoCarroceria FK_TipoVeiculo "
                                            "CapacidadeKG CapacidadeM3 CodigoInterno Descricao Placa Renavan RNTRC "
                                            "Tara UF"));
  EXPECT_EQ(Campos.SoLeitura, NomesOrdenados("DescrTipoCarroceria DescrTipoVeiculo"));
  // Company 1 with group 7 gets vehicles 1 and 2; with group 0 the group's vehicle 2 drops out and
  // 1 remains. Asking for key 3 as company 1 gives nothing, since neither the company nor the
  // group owns it.
  const struct {
    int Pk, Empresa, Grupo;
    const char* Chaves;
  } Casos[] = {{0, 1, 7, "1 2"}, {0, 1, 0, "1"}, {3, 1, 7, ""}, {0, 2, 0, "3"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + std::to_string(C.Grupo));
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(D.Sql + "\norder by V.Pk");
    AtribuiNoManifesto(Q, "Pk", TValor::Inteiro32(C.Pk));
    AtribuiNoManifesto(Q, "FK_Empresas", TValor::Inteiro32(C.Empresa));
    AtribuiNoManifesto(Q, "FK_GrupoEmpresas", TValor::Inteiro32(C.Grupo));
    EXPECT_EQ(ChavesDasLinhas(Q), C.Chaves);
  }
}
