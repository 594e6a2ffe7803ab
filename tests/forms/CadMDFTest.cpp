// The manifest registration over a real database, driven by its buttons
// and edits: the new manifest's loading municipality, the document types
// and counts, the unloading municipality without documents, the route
// check on save, the loading state's change, the refusal of a transmitted
// manifest and the deletion of every level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ManifestoMDFeTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

using Driver = TDriverSemJanela;

class CadMDF : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(ManifestoBase);
    Sessao.Executa({"update SERIENOTA set ATIVO = 'S', SEQUENCIAL = 'S' where PK = 1"});
    Sessao.ConfiguraCorreio({TabelaLocaisCorreio, "insert into CEP_LOC values (3550308, 'SAO PAULO', 'SP', 'M')",
                             "insert into CEP_LOC values (3304557, 'RIO DE JANEIRO', 'RJ', 'M')",
                             "insert into CEP_LOC values (3509502, 'CAMPINAS', 'SP', 'M')",
                             "insert into CEP_LOC values (4205407, 'FLORIANOPOLIS', 'SC', 'M')",
                             "insert into CEP_LOC values (4209102, 'JOINVILLE', 'SC', 'M')"});
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Abre(int Chave) {
    const DefinicaoTela& D = TelaDaClasse("TCadMDF");
    std::unique_ptr<TTelaGenerica> Tela(D.Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    if (auto* Folha = dynamic_cast<TTabSheet*>(B->Parent() ? PaginaDe(*B) : nullptr))
      Folha->PageControl()->SetActivePage(Folha);
    ASSERT_TRUE(B->Enabled()) << Botao;
    Driver::Clica(*B);
  }
  // The page whose sheet holds the control; null when none.
  static TControl* PaginaDe(TControl& C) {
    for (TControl* P = C.Parent(); P; P = P->Parent())
      if (dynamic_cast<TTabSheet*>(P)) return P;
    return nullptr;
  }
  static TKvClientDataSet& Nivel(TTelaGenerica& Tela, const char* Nome) { return Tela.Detalhe(Nome)->DataSet; }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  static std::string PaginaAtiva(TTelaGenerica& Tela) {
    return dynamic_cast<TPageControl&>(*Tela.FindComponent("PageControl")).ActivePage()->Name();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(CadMDF, NovoManifestoComOMunicipioDaEmpresa) {
  const struct {
    int Municipio;
    const char* Carregamento;  // the loading rows: code name|..
  } Casos[] = {{0, ""}, {3550308, "3550308 SAO PAULO|"}};
  for (const auto& C : Casos) {
    Sessao.Executa({"update EMPRESAS set CODIGOMUNICIPIO = " + std::to_string(C.Municipio) + " where PK = 1"});
    auto Tela = Abre(0);
    Clica(*Tela, "BtnInclue");
    TKvClientDataSet& M = Tela->DataSet();
    EXPECT_EQ(M.FieldByName("Status").AsString(), "N");
    EXPECT_EQ(M.FieldByName("UnidadeMedida").AsString(), "KG");
    EXPECT_EQ(M.FieldByName("FK_ModalidadeTransporte").AsInteger(), 1);
    EXPECT_EQ(M.FieldByName("UFCarregamento").AsString(), "SP");
    std::string Linhas;
    TKvClientDataSet& Carregamento = Nivel(*Tela, "Carregamento");
    for (Carregamento.First(); !Carregamento.Eof(); Carregamento.Next())
      Linhas += Carregamento.FieldByName("CodigoMunicipio").AsString() + " " +
                Carregamento.FieldByName("NomeMunicipio").AsString() + "|";
    EXPECT_EQ(Linhas, C.Carregamento) << C.Municipio;
  }
}

// The stored documents of models 55 and 57, and one of model 65 added.
TEST_F(CadMDF, TipoEContagemDosDocumentos) {
  Sessao.Executa({"insert into DOCUMENTOMDF (PK, FK_DESCARREGAMENTOMDF, CHAVE) values (3, 2,"
                  " '3524.0512.3456.7800.0195.6500.1000.0000.0310.0000.0025')",
                  "update MDF set QUANTIDADENFE = 0, QUANTIDADECTE = 0 where PK = 1"});
  auto Tela = Abre(1);
  TKvClientDataSet& Descarregamento = Nivel(*Tela, "Descarregamento");
  TKvClientDataSet& Documentos = Nivel(*Tela, "Documentos");
  std::string Tipos;
  for (Descarregamento.First(); !Descarregamento.Eof(); Descarregamento.Next())
    for (Documentos.First(); !Documentos.Eof(); Documentos.Next())
      Tipos += Documentos.FieldByName("CalcTipoDocumento").AsString() + "/" +
               Documentos.FieldByName("CalcNumero").AsString() + "|";
  EXPECT_EQ(Tipos, "NF-e/1|CT-e/2|/3|");
  Clica(*Tela, "BtnAltera");
  Descarregamento.Last();
  Clica(*Tela, "BtnAlteraDescarregamento");
  Clica(*Tela, "BtnGravaDescarregamento");
  EXPECT_EQ(Tela->DataSet().FieldByName("QuantidadeNFe").AsInteger(), 1);
  EXPECT_EQ(Tela->DataSet().FieldByName("QuantidadeCTe").AsInteger(), 1);
  EXPECT_EQ(Tela->DataSet().FieldByName("QuantidadeMDFe").AsInteger(), 0);
}

TEST_F(CadMDF, DescarregamentoSemDocumentoRecusado) {
  auto Tela = Abre(1);
  Clica(*Tela, "BtnAltera");
  Nivel(*Tela, "Descarregamento").First();
  Clica(*Tela, "BtnAlteraDescarregamento");
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnExclueDocumentos");
  ASSERT_TRUE(Nivel(*Tela, "Documentos").IsEmpty());
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnGravaDescarregamento");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Nenhum Documento informado."});
}

TEST_F(CadMDF, UFDoCarregamentoNoPercursoRecusada) {
  Sessao.Executa({"insert into PERCURSOMDF (PK, FK_MDF, UFPERCURSO) values (2, 1, 'SP')",
                  "insert into PERCURSOMDF (PK, FK_MDF, UFPERCURSO) values (3, 1, 'RS')"});
  auto Tela = Abre(1);
  Clica(*Tela, "BtnAltera");
  Nivel(*Tela, "Percurso").Last();
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Desde(Antes),
            std::vector<std::string>{"UF do carregamento: \"SP\" não pode constar entre as UF´s do Percurso."});
  EXPECT_EQ(Nivel(*Tela, "Percurso").FieldByName("UFPercurso").AsString(), "SP");
  EXPECT_EQ(PaginaAtiva(*Tela), "TabCarregamento");
  EXPECT_TRUE(Tela->DataSet().EmEdicao());
}

TEST_F(CadMDF, TransmitidoNaoSeAltera) {
  Sessao.Executa({"update MDF set STATUS = 'T' where PK = 1"});
  auto Tela = Abre(1);
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnAltera");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Este MDF-e já foi transmitido."});
  EXPECT_FALSE(Tela->DataSet().EmEdicao());
}

TEST_F(CadMDF, ExclusaoLevaTodosOsNiveis) {
  auto Tela = Abre(1);
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnExclue");
  EXPECT_EQ(Sessao.Valor("select (select count(*) from MDF) + (select count(*) from CARREGAMENTOMDF)"
                         " + (select count(*) from PERCURSOMDF) + (select count(*) from DESCARREGAMENTOMDF)"
                         " + (select count(*) from DOCUMENTOMDF) + (select count(*) from UNIDADETRANSPORTEMDF)"
                         " + (select count(*) from UNIDADECARGAMDF) + (select count(*) from VEICULOSMDF)"
                         " + (select count(*) from MOTORISTASMDF) from RDB$DATABASE"),
            "0");
}

// Leaving the loading state with another one: Não puts it back with the
// municipalities, Sim takes them away.
TEST_F(CadMDF, TrocaDaUFDeCarregamento) {
  for (const char* Resposta : {"Não", "Sim"}) {
    auto Tela = Abre(1);
    Clica(*Tela, "BtnAltera");
    auto& UF = dynamic_cast<TKvDbLookupComboBox&>(*Tela->FindComponent("DbLCBUFCarregamento"));
    Tela->FocusControl(&UF);
    UF.SelecionaTexto();
    Driver::Digita("RJ");
    Roteiro.Responde(Resposta);
    const size_t Antes = Roteiro.Textos().size();
    Tela->FocusControl(Tela->ControleDoCampo("DataEmissao"));
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Ao trocar a Unidade de Carregamento os municípios serão "
                                                     "eleminados. Deseja continuar ?"});
    const bool Manteve = std::string(Resposta) == "Não";
    EXPECT_EQ(Tela->DataSet().FieldByName("UFCarregamento").AsString(), Manteve ? "SP" : "RJ") << Resposta;
    EXPECT_EQ(Nivel(*Tela, "Carregamento").RecordCount(), Manteve ? 2 : 0) << Resposta;
  }
}

// A document's key left with 43 digits is refused and keeps the focus; 44 pass.
TEST_F(CadMDF, ChaveDoDocumentoComQuarentaEQuatroDigitos) {
  const struct {
    const char* Digitos;
    bool Recusada;
  } Casos[] = {{"3524051234567800019555001000000031000000002", true},
               {"35240512345678000195550010000000310000000025", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitos);
    auto Tela = Abre(1);
    Clica(*Tela, "BtnAltera");
    Nivel(*Tela, "Descarregamento").First();
    Clica(*Tela, "BtnAlteraDescarregamento");
    Clica(*Tela, "BtnInclueDocumentos");
    TWinControl* Chave = Tela->Detalhe("Documentos")->Controles.at("CHAVE");
    ASSERT_NE(Chave, nullptr);
    Tela->FocusControl(Chave);
    Driver::Digita(C.Digitos);
    const size_t Antes = Roteiro.Textos().size();
    Driver::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Desde(Antes), C.Recusada ? std::vector<std::string>{"Erro na Chave."} : std::vector<std::string>{});
    EXPECT_EQ(Tela->ActiveControl() == Chave, C.Recusada);
  }
}

// A second driver with the first one's CPF is refused by the drivers' list.
TEST_F(CadMDF, DoisMotoristasComOMesmoCPFRecusados) {
  auto Tela = Abre(1);
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnInclueMotoristas");
  auto& Campos = Tela->Detalhe("Motoristas")->Controles;
  Tela->FocusControl(Campos.at("NOME"));
  Driver::Digita("PEDRO ALVES");
  Tela->FocusControl(Campos.at("CPF"));
  Driver::Digita("11144477735");
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnGravaMotoristas");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Código repetido !!!"});
  EXPECT_TRUE(Nivel(*Tela, "Motoristas").EmEdicao());
}
