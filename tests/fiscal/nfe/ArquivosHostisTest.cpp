// NF-e files built to harm the reader: entity declarations are refused with
// a message; fields of megabytes and many small fields are read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "tests/fiscal/nfe/NotaHostil.h"

namespace {

// 15 x 1,048,576 = 15,728,640 bytes. That is 1 MiB below the file cap of 16,777,216, which leaves
// room for the rest of the note in the test that reads from a file.
constexpr size_t QuinzeMiB = size_t{15} << 20;
// One message serves each refused case, whether the entity is internal, external, nested or never
// used.
const std::string Recusa = "XML inválido: o documento declara entidades, que não são aceitas.";

std::string Vezes(std::string_view Trecho, size_t N) {
  std::string R;
  // Reserved at once, as the results reach 15 MiB and are built from pieces of a few bytes.
  R.reserve(Trecho.size() * N);
  for (size_t I = 0; I < N; ++I) R.append(Trecho);
  return R;
}

// "lol" nested ten deep, each entity ten of the one below: expanded, a
// thousand million of them.
std::string EntidadesAninhadas() {
  // The declarations themselves take less than 1 KB. Expanded, l1 is 10 times "lol", l2 is 100 and
  // l9 is 1,000,000,000, about 3 GB of text, so the refusal has to come before the expansion.
  std::string Declaracoes = "<!ENTITY l0 \"lol\">";
  for (int N = 1; N <= 9; ++N)
    Declaracoes += "<!ENTITY l" + std::to_string(N) + " \"" + Vezes("&l" + std::to_string(N - 1) + ";", 10) + "\">";
  return "<!DOCTYPE NFe [" + Declaracoes + "]>";
}

// One way to alter the sample note and what must come of it. Monta changes just the fields of its
// case.
struct TCasoHostil {
  const char* Nome;
  std::function<void(TNotaHostil&)> Monta;
  // Empty: the note is read and Confere checks it.
  std::string Mensagem;
  // Left empty in the refused cases. It must be tested before the call, since calling an empty
  // std::function throws.
  std::function<void(const TNFe&)> Confere;
};

}  // namespace

TEST(ArquivosHostis, RecusadosComAMensagemOuLidosPorInteiro) {
  // Repeat counts are 15 MiB divided by the length of the piece, to keep the fields near that
  // size. "&lt;&#65;" has 9 characters, so it is repeated 1,747,626 times and each one is read as
  // the two characters "<A". The pieces of "&#&x&" are not valid references and must come back
  // unchanged.
  const TCasoHostil Casos[] = {
      {"DOCTYPE com entidade interna",
       [](TNotaHostil& N) {
         // A short and harmless entity is refused as well: what counts is the declaration, not its
         // size or its use.
         N.Prologo = "<!DOCTYPE NFe [<!ENTITY e \"Venda\">]>";
         N.natOp = "&e;";
       },
       Recusa,
       {}},
      {"entidade externa SYSTEM",
       [](TNotaHostil& N) {
         // The expected message is the one about the declaration, so the result does not depend on
         // the file being there.
         N.Prologo = "<!DOCTYPE NFe [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>";
         N.infCpl = "&e;";
       },
       Recusa,
       {}},
      {"entidade de parâmetro com DTD pela rede",
       [](TNotaHostil& N) { N.Prologo = "<!DOCTYPE NFe [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x.dtd\"> %p;]>"; },
       Recusa,
       {}},
      {"entidades aninhadas",
       [](TNotaHostil& N) {
         N.Prologo = EntidadesAninhadas();
         N.xProd = "&l9;";
       },
       Recusa,
       {}},
      {"declaração depois de um comentário aberto entre aspas",
       [](TNotaHostil& N) {
         // The "<!--" is inside a quoted default value, so it opens no comment. A scan that took
         // it for one would skip the rest and miss the entity declared after it.
         N.Prologo = "<!DOCTYPE NFe [<!ATTLIST NFe x CDATA \"<!--\"><!ENTITY e \"x\">]>";
         N.natOp = "&e;";
       },
       Recusa,
       {}},
      {"declaração solta no corpo", [](TNotaHostil& N) { N.infCpl = "<!ENTITY e \"x\">"; }, Recusa, {}},
      {"DOCTYPE sem declarações", [](TNotaHostil& N) { N.Prologo = "<!DOCTYPE NFe>"; }, "",
       [](const TNFe& F) { EXPECT_EQ(F.ide.natOp, "VENDA DE MERCADORIA"); }},
      {"declaração como texto de uma seção CDATA", [](TNotaHostil& N) { N.infCpl = "<![CDATA[<!ENTITY e \"x\">]]>"; },
       "", [](const TNFe& F) { EXPECT_EQ(F.infAdic.infCpl, "<!ENTITY e \"x\">"); }},
      {"campo de texto de 15 MiB", [](TNotaHostil& N) { N.infCpl = std::string(QuinzeMiB, 'A'); }, "",
       [](const TNFe& F) {
         // Size and content are checked apart, which needs no second string of 15 MiB and prints
         // none on a failure.
         EXPECT_EQ(F.infAdic.infCpl.size(), QuinzeMiB);
         EXPECT_EQ(F.infAdic.infCpl.find_first_not_of('A'), std::string::npos);
       }},
      {"descrição do item de 15 MiB em CDATA de '<'",
       [](TNotaHostil& N) { N.xProd = "<![CDATA[" + std::string(QuinzeMiB, '<') + "]]>"; }, "",
       [](const TNFe& F) {
         // Inside a lambda ASSERT leaves only the lambda. That is enough here, as it keeps
         // PegaItem(0) from running on an empty list.
         ASSERT_EQ(F.det.Quantidade(), 1u);
         EXPECT_EQ(F.det.PegaItem(0).prod.xProd, std::string(QuinzeMiB, '<'));
       }},
      {"campo de 15 MiB de '&' e referências quebradas",
       [](TNotaHostil& N) { N.natOp = Vezes("&#&x&", QuinzeMiB / 5); }, "",
       [](const TNFe& F) { EXPECT_EQ(F.ide.natOp, Vezes("&#&x&", QuinzeMiB / 5)); }},
      {"campo de 15 MiB de referências", [](TNotaHostil& N) { N.infCpl = Vezes("&lt;&#65;", QuinzeMiB / 9); }, "",
       [](const TNFe& F) { EXPECT_EQ(F.infAdic.infCpl, Vezes("<A", QuinzeMiB / 9)); }},
      {"atributo de 15 MiB", [](TNotaHostil& N) { N.xCampo = std::string(QuinzeMiB, 'B'); }, "",
       [](const TNFe& F) {
         ASSERT_EQ(F.infAdic.obsCont.Quantidade(), 1u);
         EXPECT_EQ(F.infAdic.obsCont.PegaItem(0).xCampo.size(), QuinzeMiB);
       }},
      {"15 MiB de quebras de linha no item", [](TNotaHostil& N) { N.xProd = "A" + Vezes("\r\n", QuinzeMiB / 2) + "B"; },
       "",
       [](const TNFe& F) {
         ASSERT_EQ(F.det.Quantidade(), 1u);
         // The 7,864,320 line breaks between the two letters are dropped, not turned into spaces.
         EXPECT_EQ(F.det.PegaItem(0).prod.xProd, "AB");
       }},
      {"muitos itens", [](TNotaHostil& N) { N.Itens = 5000; }, "",
       [](const TNFe& F) {
         ASSERT_EQ(F.det.Quantidade(), 5000u);
         // The index starts at 0 and nItem at 1, so the last of the 5000 items is at 4999.
         EXPECT_EQ(F.det.PegaItem(4999).prod.nItem, 5000);
         EXPECT_EQ(F.det.PegaItem(4999).prod.xProd, "PARAFUSO SEXTAVADO");
       }},
      {"muitas observações", [](TNotaHostil& N) { N.Observacoes = 100000; }, "",
       [](const TNFe& F) {
         ASSERT_EQ(F.infAdic.obsCont.Quantidade(), 100000u);
         EXPECT_EQ(F.infAdic.obsCont.PegaItem(99999).xTexto, "100000");
       }},
  };
  for (const TCasoHostil& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A new note and a new component in each round, so that one case leaves nothing to the next.
    TNotaHostil Nota;
    C.Monta(Nota);
    TVEZuNFe Componente;
    std::string Erro;
    // A refusal arrives as an exception. Erro stays empty when nothing is thrown, so the single
    // comparison below catches both a note wrongly refused and one wrongly accepted.
    try {
      ASSERT_TRUE(Componente.Notas().CarregaXmlNFe(Nota.Texto()));
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, C.Mensagem);
    // The comparison above does not stop the test, so this keeps Confere from looking at a note
    // that was not loaded.
    if (Erro.empty() && C.Confere) {
      ASSERT_EQ(Componente.Notas().Quantidade(), 1u);
      C.Confere(Componente.Notas().PegaItemNFe(0).NFe);
    }
  }
}

// Through a file as the import reads it: a field of 15 MiB is read, a file
// above the cap of 16 MiB is not.
TEST(ArquivosHostis, ArquivoDeCampoGrandeLidoEAcimaDoLimiteNao) {
  // The full path is kept because the message about the limit repeats it.
  const std::string Arquivo = (std::filesystem::current_path() / "grande.xml").string();
  // 17 MiB is 17,825,792 bytes, so that field alone is already over the cap of 16,777,216.
  for (const size_t Campo : {QuinzeMiB, size_t{17} << 20}) {
    SCOPED_TRACE(Campo);
    TNotaHostil Nota;
    Nota.infCpl = std::string(Campo, 'A');
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read. The truncation removes the content of the round before.
    std::ofstream(Arquivo, std::ios::binary | std::ios::trunc) << Nota.Texto();
    TVEZuNFe Componente;
    std::string Erro;
    try {
      ASSERT_TRUE(Componente.Notas().CarregaArquivoNFe(Arquivo));
      EXPECT_EQ(Componente.Notas().PegaItemNFe(0).NFe.infAdic.infCpl.size(), Campo);
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    // In the second round the loading throws before the size check above is reached, and the
    // message must give both the path and the limit in bytes.
    EXPECT_EQ(Erro, Campo == QuinzeMiB ? "" : "Arquivo " + Arquivo + " maior que o limite de 16777216 bytes.");
  }
}
