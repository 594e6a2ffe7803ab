#pragma once
// Remote sellers' files for the import screens' tests, built from the
// layouts' columns: a seller's (26 unless told) document 42 for the legal person of CNPJ
// 16.727.230/0001-97 (one of python-stdnum's valid examples), in UTF-8 with
// its byte order mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "platform/interacao/Interacao.h"
#include "regras/vendas/ArquivoVendaExterna.h"
#include "tests/forms/CasasDecimaisTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace ArquivoVendaExternaTeste {

namespace VE = VendaExterna;

// The characters of a UTF-8 text, one string each.
inline std::vector<std::string> Caracteres(const std::string& Texto) {
  std::vector<std::string> C;
  for (unsigned char Byte : Texto) {
    if ((Byte & 0xC0) == 0x80 && !C.empty()) C.back() += static_cast<char>(Byte);
    else C.emplace_back(1, static_cast<char>(Byte));
  }
  return C;
}

// A line with each value written at its field's columns, counted in
// characters: numbers right-aligned, texts left-aligned.
inline std::string Linha(const std::string& Tag, const std::vector<std::pair<VE::TCampo, std::string>>& Campos) {
  std::vector<std::string> L = Caracteres(Tag);
  for (const auto& [Campo, Valor] : Campos) {
    const size_t Inicio = static_cast<size_t>(Campo.Coluna - 1), Largura = static_cast<size_t>(Campo.Largura);
    if (L.size() < Inicio + Largura) L.resize(Inicio + Largura, " ");
    std::vector<std::string> Texto = Caracteres(Valor);
    Texto.resize(std::min(Texto.size(), Largura));
    const bool Numero = Campo.Tipo == VE::TTipoCampo::Inteiro || Campo.Tipo == VE::TTipoCampo::Decimal;
    const size_t Pos = Numero ? Inicio + Largura - Texto.size() : Inicio;
    for (size_t I = 0; I < Texto.size(); ++I) L[Pos + I] = Texto[I];
  }
  std::string Resultado;
  for (const std::string& C : L) Resultado += C;
  return Resultado;
}

struct TItemTeste {
  std::string Produto, Quantidade, Valor;
};

// The document line tagged Tag ("PED" or "ORC"), issued on 10/03/2025 unless
// told; the seller's key in four hexadecimal digits.
inline std::string ArquivoVendaExterna(const std::string& Tag, const std::vector<TItemTeste>& Itens,
                                       const std::string& Condicao = "7", const std::string& DataEntrega = "",
                                       const std::string& Vendedor = "001A",
                                       const std::string& DataEmissao = "10/03/2025") {
  namespace C = VE::LinhaCliente;
  namespace D = VE::LinhaDocumento;
  namespace I = VE::LinhaItem;
  std::string Texto = "\xEF\xBB\xBF" + Linha("EMP", {{VE::LinhaEmpresa::Vendedor, Vendedor}}) + "\r\n";
  Texto += Linha("CLI", {{C::TipoPessoa, "J"},
                         {C::Cnpj, "16.727.230/0001-97"},
                         {C::Nome, "Comércio de Peças São João Ltda"},
                         {C::NomeReduzido, "Peças São João"},
                         {C::Telefone1, "(11)3333-4444"},
                         {C::Endereco, "Avenida Paulista"},
                         {C::Estado, "SP"}}) +
           "\r\n";
  Texto += Linha(Tag, {{D::CodigoVendedor, "42"},
                       {D::DataEmissao, DataEmissao},
                       {D::DataEntrega, DataEntrega},
                       {D::NumeroPedidoCliente, "OC-9"},
                       {D::CondicaoPagamento, Condicao},
                       {D::Observacao, "AB|CD"}}) +
           "\r\n";
  int Numero = 1;
  for (const TItemTeste& Item : Itens)
    Texto += Linha("ITE", {{I::Produto, Item.Produto},
                           {I::CodigoItem, std::to_string(Numero++)},
                           {I::Quantidade, Item.Quantidade},
                           {I::ValorUnitarioBruto, Item.Valor}}) +
             "\r\n";
  return Texto;
}

// The tab of the control shown, as a user clicks it.
inline void MostraPagina(TControl& Controle) {
  for (TControl* C = &Controle; C; C = C->Parent())
    if (auto* Pagina = dynamic_cast<TTabSheet*>(C)) Pagina->PageControl()->SetActivePage(Pagina);
}

// The detail toolbar of the group that holds the control; null outside one.
inline TKvCustomToolBarDetalhe* BarraDoGrupo(TControl& Controle) {
  for (TControl* C = Controle.Parent(); C; C = C->Parent())
    if (auto* Grupo = dynamic_cast<TKvCustomGroupBoxDetalhe*>(C)) {
      for (TControl* Filho : Grupo->Controls())
        if (auto* Barra = dynamic_cast<TKvCustomToolBarDetalhe*>(Filho)) return Barra;
      return nullptr;
    }
  return nullptr;
}

// A review field of the import's screen (a lookup's edit) clicked on its
// tab, its text typed over and left with Tab; in a group of a detail
// toolbar, the row changed first ("Altera") and saved after ("Grava")
// unless told otherwise. False when the screen has no such control.
inline bool CorrigeNaRevisao(TComponent& Tela, const char* Nome, const std::string& Texto, bool Grava = true) {
  auto* Controle = TDriverSemJanela::Procura<TWinControl>(Tela, Nome);
  if (!Controle) return false;
  MostraPagina(*Controle);
  TKvCustomToolBarDetalhe* Barra = BarraDoGrupo(*Controle);
  if (Barra && !Barra->EditandoItem()) TDriverSemJanela::Clica(*Barra->BotaoAltera());
  if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Controle)) Controle = Lookup->Edit();
  TDriverSemJanela::Clica(*Controle);
  if (auto* Edit = dynamic_cast<TCustomEdit*>(Controle)) Edit->SelectAll();
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  if (Barra && Grava && Barra->EditandoItem()) TDriverSemJanela::Clica(*Barra->BotaoGrava());
  return true;
}

// 10 and 12,5 typed on the review into the first item's quantity and gross
// price (no discount): the edits and the item's quantity and net price show
// the case's decimals.
inline void ConfereCasasDecimaisRevisao(TComponent& Tela, TClientDataSet& Itens, const char* Quantidade,
                                        const char* Bruto, const TCasoCasasDecimais& C) {
  ASSERT_TRUE(CorrigeNaRevisao(Tela, Quantidade, "10", false));
  ASSERT_TRUE(CorrigeNaRevisao(Tela, Bruto, "12,5", false));
  const auto Texto = [&Tela](const char* Nome) {
    return Utf8::Apara(TDriverSemJanela::Procura<TCustomEdit>(Tela, Nome)->Text());
  };
  EXPECT_EQ(Texto(Quantidade), C.Quantidade);
  EXPECT_EQ(Texto(Bruto), C.Valor);
  EXPECT_DOUBLE_EQ(Itens.FieldByName("VALORUNITARIO").AsFloat(), 12.5);
  EXPECT_EQ(Itens.FieldByName("QUANTIDADE").DisplayText(), C.Quantidade);
  EXPECT_EQ(Itens.FieldByName("VALORUNITARIO").DisplayText(), C.Valor);
}

// An import screen's test: the file written for the test (one per test: the
// tests run side by side), the screen opened through Abre with the file typed
// and confirmed, then the test's action; the key the screen answers.
template <class TTela>
class TImportacaoTeste : public ::testing::Test {
protected:
  TImportacaoTeste(int (*Abre)(TComponent*), const std::string& Prefixo)
      : Sessao("ADMINISTRADOR"),
        Caminho(::testing::TempDir() + Prefixo + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                ".txt"),
        FAbre(Abre) {}
  void TearDown() override { std::remove(Caminho.c_str()); }

  void Escreve(const std::string& Texto) {
    std::unique_ptr<FILE, int (*)(FILE*)> F(std::fopen(Caminho.c_str(), "wb"), std::fclose);
    std::fwrite(Texto.data(), 1, Texto.size(), F.get());
  }
  int NaTela(const std::function<void(TTela&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TTela&>(F);
      TDriverSemJanela::Clica(*Tela.ECArquivo);
      TDriverSemJanela::Digita(Caminho);
      TDriverSemJanela::Clica(*Tela.BtnConfirma);
      Acao(Tela);
      if (Tela.Visible()) F.Close();
    });
    const int Chave = FAbre(nullptr);
    EXPECT_TRUE(Abriu);
    return Chave;
  }
  TLinhas Linhas(const std::string& Sql) { return Sessao.Linhas(Sql); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::string Caminho;

private:
  int (*FAbre)(TComponent*);
};

}  // namespace ArquivoVendaExternaTeste
