// A parameters dialog over a row kept in memory, as the archive selection
// of the NF-e files: options groups among its fields, "&Confirma" checking
// the required fields that are enabled and shown (the first empty one takes
// the focus and nothing runs), then running its routine under the wait
// window, the form staying open for the next run. Driven by keys and clicks
// on a client logged in to a real database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbRadioGroup.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// The values of each run: month, files, destination, folder.
std::vector<std::vector<std::string>> ExecucoesParametros;

const DefinicaoTela& TelaCompactaTeste() {
  static const DefinicaoTela Tela{
      .Classe = "TSelCompactaTeste",
      .Caption = "Compacta Arquivos NF-e",
      .Rotina = "AbreSelCompactaTeste",
      .DataSet = "cdsParametros",
      .Tipo = TTipoTela::Parametros,
      .Campos = {{.Campo = "MesAno", .Caption = "Mês/Ano", .Nome = "EDMesAno", .Tamanho = 7, .Obrigatorio = true,
                  .Picture = "99/9999"},
                 {.Campo = "TipoArquivo", .Caption = "Arquivos", .Tipo = TTipoCampo::Opcoes, .Nome = "RGTipoArquivo",
                  .Opcoes = {{"XML", "X"}, {"Danfe", "D"}, {"Ambos", "A"}}},
                 {.Campo = "Destino", .Caption = "Destino", .Tipo = TTipoCampo::Opcoes, .Nome = "RGDestino",
                  .Opcoes = {{"Arquivo", "A"}, {"E-mail", "E"}}},
                 {.Campo = "Diretorio", .Caption = "Diretório de destino", .Nome = "ECDiretorio", .Tamanho = 60,
                  .Obrigatorio = true}},
      .Padroes = {{"TipoArquivo", "X"}, {"Destino", "E"}},
      .Eventos = {{"cdsParametros", "Destino.OnChange",
                   [](TTelaGenerica& T) {
                     // The folder only for a file: e-mailed, it is emptied and skipped.
                     const bool Arquivo = T.DataSet().FieldByName("Destino").AsString() == "A";
                     T.ControleDoCampo("Diretorio")->SetEnabled(Arquivo);
                     if (!Arquivo) T.DataSet().FieldByName("Diretorio").SetAsString("");
                   }}},
      .Execucao = {.Texto = "Compactando Arquivos.",
                   .Executa =
                       [](TTelaGenerica& T) {
                         std::vector<std::string> Valores;
                         for (const char* Campo : {"MesAno", "TipoArquivo", "Destino", "Diretorio"})
                           Valores.push_back(T.DataSet().FieldByName(Campo).AsString());
                         ExecucoesParametros.push_back(Valores);
                       }},
  };
  return Tela;
}

class TelaParametros : public ::testing::Test {
protected:
  void SetUp() override {
    ExecucoesParametros.clear();
    Sessao.Executa({"insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) select max(PK) + 1, 2, 'SelCompactaTeste'"
                    " from FORMS"});
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaCompactaTeste());
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) {
    auto* C = Driver::Procura<TWinControl>(*Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    return *C;
  }
  // "&Confirma"; when the routine is to run, the wait window's timer fired as it shows.
  void Confirma(bool Executa) {
    if (Executa)
      Janelas.QuandoAbrir([](TCustomForm& Form) { Driver::Procura<TTimer>(Form, "Timer")->Dispara(); });
    Driver::Clica(Controle("BtnConfirma"));
  }
  size_t Esperas() const {
    size_t N = 0;
    for (const auto& M : Janelas.Mostrados())
      if (M.Caption == "Processando") ++N;
    return N;
  }
  void Escolhe(const std::string& Grupo, int Botao) {
    Driver::Clica(*dynamic_cast<TKvDbRadioGroup&>(Controle(Grupo)).Botao(Botao));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(TelaParametros, LinhaEmMemoriaComOsPadroes) {
  TKvClientDataSet& Linha = Tela->DataSet();
  EXPECT_EQ(Linha.State(), TDataSetState::dsInsert);
  EXPECT_EQ(dynamic_cast<TKvDbRadioGroup&>(Controle("RGTipoArquivo")).ItemIndex(), 0);
  EXPECT_EQ(dynamic_cast<TKvDbRadioGroup&>(Controle("RGDestino")).ItemIndex(), 1);
  EXPECT_FALSE(Controle("ECDiretorio").Enabled());
  // Nothing read from or sent to a provider.
  EXPECT_EQ(Linha.ProviderName, "");
}

TEST_F(TelaParametros, ConfirmaFocaOObrigatorioVazioOuExecutaEFicaAberto) {
  const struct {
    const char* Passo;
    const char* Controle;  // typed into or, with Botao, the group clicked
    int Botao;
    const char* Texto;
    const char* Foco;  // after "&Confirma"; empty: the routine ran
    std::vector<std::vector<std::string>> Execucoes;
  } Passos[] = {
      {"o mês vazio: focado, nada executa", "", -1, "", "EDMesAno", {}},
      {"o mês digitado: executa sem pasta, por e-mail", "EDMesAno", -1, "022026", "",
       {{"02/2026", "X", "E", ""}}},
      {"para arquivo: a pasta exigida e focada", "RGDestino", 0, "", "ECDiretorio", {{"02/2026", "X", "E", ""}}},
      {"a pasta digitada, ambos os arquivos: executa de novo", "ECDiretorio", -1, "/tmp/nfe", "",
       {{"02/2026", "X", "E", ""}, {"02/2026", "X", "A", "/tmp/nfe"}}},
      {"ambos os arquivos", "RGTipoArquivo", 2, "", "",
       {{"02/2026", "X", "E", ""}, {"02/2026", "X", "A", "/tmp/nfe"}, {"02/2026", "A", "A", "/tmp/nfe"}}},
  };
  size_t Rodadas = 0;
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Passo);
    if (P.Botao >= 0) {
      Escolhe(P.Controle, P.Botao);
    } else if (*P.Controle) {
      Driver::Clica(Controle(P.Controle));
      Driver::Digita(P.Texto);
    }
    const size_t Mensagens = Roteiro.Textos().size();
    Confirma(!*P.Foco);
    if (*P.Foco) {
      ASSERT_NE(Tela->ActiveControl(), nullptr);
      EXPECT_EQ(Tela->ActiveControl()->Name(), P.Foco);
      EXPECT_GT(Roteiro.Textos().size(), Mensagens);
    } else {
      ++Rodadas;
      EXPECT_EQ(Roteiro.Textos().size(), Mensagens);
    }
    EXPECT_EQ(ExecucoesParametros, P.Execucoes);
    EXPECT_EQ(Esperas(), Rodadas);
    EXPECT_EQ(Tela->ModalResult(), mrNone);
    EXPECT_NE(Tela->DataSet().State(), TDataSetState::dsBrowse);
  }
  ASSERT_FALSE(Janelas.Mostrados().empty());
  EXPECT_EQ(Janelas.Mostrados().back().Textos, (std::vector<std::string>{"Compactando Arquivos.", "Aguarde ..."}));
}

TEST_F(TelaParametros, CancelaEEscFecham) {
  for (const bool Esc : {false, true}) {
    SCOPED_TRACE(Esc ? "Esc" : "C&ancela");
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaCompactaTeste());
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    Driver::Clica(Controle("EDMesAno"));
    if (Esc) Driver::Pressiona(Teclas::VK_ESCAPE);
    else Driver::Clica(Controle("BtnCancela"));
    EXPECT_EQ(Tela->ModalResult(), mrCancel);
  }
  EXPECT_TRUE(ExecucoesParametros.empty());
}

}  // namespace
