// Every screen of every area's list builds the component tree recorded in
// esperados/Telas: each component's owner, class, name and parent, bounds,
// captions, bound fields, pictures, read-only and required flags, the
// items of its lists and the columns of its grids, once opened as the open
// routine opens it. A screen that differs writes what it built beside the
// test binary (Telas/<Classe>.txt) for comparison.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

// The published properties written for each component that has them.
constexpr const char* PropriedadesArvore[] = {
    "Left", "Top", "Width", "Height", "Align", "Visible", "Enabled", "TabStop", "TabOrder", "TabVisible",
    "Caption", "Hint", "ShowHint", "DataField", "DataFieldCnpj", "KeyField", "KeyFieldDisplay", "ProviderName",
    "SQL", "MinimoParaSelect", "Picture", "CharCase", "MaxLength", "ReadOnly", "ValueChecked", "ValueUnchecked",
    "AceitaNegativos", "Generator", "Kovra.Obrigatorio", "Kovra.TabEnter"};

// The form of the text tells the type: true gives S, the integer 12 gives 12 and the string 12
// gives "12" in quotes. Any other type held by the variant would make std::get throw.
std::string TextoValorArvore(const TValorPropriedade& Valor) {
  if (const auto* B = std::get_if<bool>(&Valor)) return *B ? "S" : "N";
  if (const auto* I = std::get_if<int64_t>(&Valor)) return std::to_string(*I);
  // A line per component: line breaks written as \n.
  std::string Texto = "\"";
  for (const char C : std::get<std::string>(Valor)) Texto += C == '\n' ? std::string("\\n") : std::string(1, C);
  return Texto + "\"";
}

// The items A and B give A|B, and an empty list gives an empty text.
std::string ListaArvore(const std::vector<std::string>& Itens) {
  std::string R;
  for (const std::string& I : Itens) R += (R.empty() ? "" : "|") + I;
  return R;
}

// Writes one line for the component and then recurses into the components it owns, two spaces
// deeper per level. The order of the parts is the format of the recorded files: moving a part or
// adding a property changes the text of every screen that has it, and those recordings must then
// be made again.
void EscreveComponente(std::ostream& Saida, TComponent& C, int Nivel) {
  Saida << std::string(static_cast<size_t>(Nivel) * 2, ' ') << C.ClassName() << " " << C.Name();
  // The indentation shows the owner; the visual parent can be another component, so it is written
  // by name.
  if (auto* Controle = dynamic_cast<TControl*>(&C); Controle && Controle->Parent())
    Saida << " em " << Controle->Parent()->Name();
  for (const char* Nome : PropriedadesArvore) {
    // The search returns the object that holds the property along with the property, so the value
    // is read from that object and not from C. Names the component lacks, or that have no reader,
    // are left out of the line.
    const TCaminhoPropriedade P = ProcuraCaminhoPropriedade(C, Nome);
    if (P.Propriedade && P.Propriedade->Le)
      Saida << " " << Nome << "=" << TextoValorArvore(P.Propriedade->Le(*P.Objeto));
  }
  if (auto* Grupo = dynamic_cast<TKvCustomRadioGroup1*>(&C)) Saida << " Items=" << ListaArvore(Grupo->Items());
  if (auto* Grupo = dynamic_cast<TKvCustomDbRadioGroup*>(&C)) Saida << " Values=" << ListaArvore(Grupo->Values());
  if (auto* Lista = dynamic_cast<TKvCustomDbComboBox1*>(&C)) Saida << " Items=" << ListaArvore(Lista->Items());
  if (auto* Grid = dynamic_cast<TKvDbGrid*>(&C))
    for (const auto& Coluna : Grid->Columns())
      Saida << " Coluna=" << Coluna->FieldName << "|" << Coluna->Title << "|" << Coluna->Width << "|"
            << (Coluna->Visible ? "S" : "N");
  Saida << "\n";
  for (TComponent* Filho : C.Components()) EscreveComponente(Saida, *Filho, Nivel + 1);
}

std::string ArvoreDaTela(TComponent& Tela) {
  std::ostringstream Saida;
  EscreveComponente(Saida, Tela, 0);
  return Saida.str();
}

std::string LeArvoreGravada(const fs::path& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  std::ostringstream Texto;
  Texto << Entrada.rdbuf();
  return Texto.str();
}

// The first line where the two trees part.
std::string PrimeiraDiferenca(const std::string& Esperada, const std::string& Construida) {
  // Both texts advance one line per pass. With A, B recorded and A built, the result is "linha 2",
  // then "- B" and "+ (fim)"; equal trees give an empty text, which the test takes as a match.
  std::istringstream A(Esperada), B(Construida);
  std::string LinhaA, LinhaB;
  for (int N = 1;; ++N) {
    const bool TemA = static_cast<bool>(std::getline(A, LinhaA)), TemB = static_cast<bool>(std::getline(B, LinhaB));
    if (!TemA && !TemB) return {};
    if (!TemA || !TemB || LinhaA != LinhaB)
      return "linha " + std::to_string(N) + ":\n- " + (TemA ? LinhaA : "(fim)") + "\n+ " + (TemB ? LinhaB : "(fim)");
  }
}

TEST(ComponentesTelas, CadaTelaConstroiOsComponentesGravados) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const fs::path Gravadas = fs::path(PASTA_FONTES) / "tests/forms/esperados/Telas";
  const fs::path Construidas = fs::path(PASTA_SAIDA) / "Telas";
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(TelasDasAreas().empty());
  for (const DefinicaoTela* T : TelasDasAreas()) {
    SCOPED_TRACE(T->Classe);
    // A definition without a factory is built as the generic screen from the definition itself.
    std::unique_ptr<TTelaGenerica> Tela(T->Fabrica ? T->Fabrica(nullptr) : new TTelaGenerica(nullptr, *T));
    // A screen that fails to open ends the whole test, while a differing tree is recorded with
    // ADD_FAILURE and the loop goes on, so one run reports every difference it reaches.
    ASSERT_TRUE(Tela->Abre(0));
    const std::string Arvore = ArvoreDaTela(*Tela);
    const fs::path Arquivo = T->Classe + ".txt";
    const std::string Diferenca = PrimeiraDiferenca(LeArvoreGravada(Gravadas / Arquivo), Arvore);
    if (Diferenca.empty()) continue;
    fs::create_directories(Construidas);
    std::ofstream(Construidas / Arquivo, std::ios::binary) << Arvore;
    ADD_FAILURE() << (Construidas / Arquivo).string() << " difere de " << (Gravadas / Arquivo).string() << ", "
                  << Diferenca;
  }
  // Roteiro lives outside the loop, so this covers the messages of all the screens opened.
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
