/*
 * Checks the text form in which datasets are exported and imported: blocks with an @@@ header, one
 * Name=Value line per field and a closing $$$. In-memory datasets are filled, written to text and
 * compared, or read back into a second layout under another master key. Two further tests cover
 * refusals: values that would break the format on export, and component names that cannot be
 * resolved on import.
 */
#include "Lib/core/LibConfiguracaoTexto.h"

#include <gtest/gtest.h>

#include <map>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"

namespace {

// Size matters for the string columns; the integer ones leave it at 0.
TFieldDef DefColuna(const char* Nome, TFieldType Tipo, int Tamanho = 0) {
  TFieldDef D;
  D.Name = Nome;
  D.DataType = Tipo;
  D.Size = Tamanho;
  return D;
}

// A layout (master) and its fields (detail), in memory.
struct TLayout {
  TKvClientDataSet Mestre, Campos;
  TLayout() {
    Mestre.FieldDefs = {DefColuna("Pk", TFieldType::ftInteger), DefColuna("Descricao", TFieldType::ftString, 50),
                        DefColuna("Largura", TFieldType::ftInteger)};
    Mestre.CreateDataSet();
    Campos.FieldDefs = {DefColuna("Pk", TFieldType::ftInteger), DefColuna("Fk_Layout", TFieldType::ftInteger),
                        DefColuna("Nome", TFieldType::ftString, 30)};
    Campos.CreateDataSet();
  }
  // Sets the fields as text, integers included. The map hands them over in name order, not in
  // column order.
  static void Insere(TClientDataSet& D, const std::map<std::string, std::string>& Valores) {
    D.Append();
    for (const auto& [Nome, Valor] : Valores) D.FieldByName(Nome).SetAsString(Valor);
    D.Post();
  }
};

TEST(LibConfiguracaoTexto, ExportaNoFormatoDoTexto) {
  TLayout L;
  TLayout::Insere(L.Mestre, {{"Pk", "7"}, {"Descricao", "Clientes"}, {"Largura", "80"}});
  std::string Texto;
  // Largura is in the list of fields to blank, so its name is written with no value although the
  // record holds 80.
  ExportaDataSetTexto(L.Mestre, "cdsLayout", {"Largura"}, "G_LAYOUT", true, "", "", Texto);
  // The header reads name-table.master.key; with no master and no key, the two dots stay side by
  // side.
  EXPECT_EQ(Texto, "\r\n@@@cdsLayout-G_LAYOUT..@@@\r\nPk=7\r\nDescricao=Clientes\r\nLargura=\r\n$$$");
}

TEST(LibConfiguracaoTexto, DetalheLidoDeVoltaComAChaveDoMestre) {
  TLayout Origem;
  TLayout::Insere(Origem.Campos, {{"Pk", "1"}, {"Fk_Layout", "7"}, {"Nome", "NOME"}});
  TLayout::Insere(Origem.Campos, {{"Pk", "2"}, {"Fk_Layout", "7"}, {"Nome", "CNPJ = CPF"}});
  Origem.Campos.First();
  // Moves to the second record, so that an export that left the cursor elsewhere would show.
  Origem.Campos.Next();
  std::string Texto;
  ExportaDataSetTexto(Origem.Campos, "cdsCampos", {}, "", false, "cdsLayout", "Fk_Layout", Texto);
  EXPECT_EQ(Origem.Campos.FieldByName("Pk").AsInteger(), 2);  // position kept

  TLayout Destino;
  // The text opens with a line break and @@@ at position 2. Searching from 3 therefore finds the
  // @@@ that closes the header, and 5 more characters skip it and its line break.
  const std::string Bloco = Texto.substr(Texto.find("@@@", 3) + 5);
  // The key 42 replaces the 7 that was exported in Fk_Layout. The value "CNPJ = CPF" comes back
  // whole, so a line is split at its first equals sign.
  ImportaRegistrosTexto(Bloco, Destino.Campos, "", "Fk_Layout", 42);
  std::map<std::string, int> Lidos;
  for (Destino.Campos.First(); !Destino.Campos.Eof(); Destino.Campos.Next())
    Lidos[Destino.Campos.FieldByName("Nome").AsString()] = Destino.Campos.FieldByName("Fk_Layout").AsInteger();
  EXPECT_EQ(Lidos, (std::map<std::string, int>{{"NOME", 42}, {"CNPJ = CPF", 42}}));
}

TEST(LibConfiguracaoTexto, ValorQueNaoVoltariaRecusadoNaExportacao) {
  for (const char* Valor : {"linha 1\r\nlinha 2", "a$$$b", "@@@", "so\nLF"}) {
    SCOPED_TRACE(Valor);
    TLayout L;
    TLayout::Insere(L.Mestre, {{"Pk", "1"}, {"Descricao", Valor}});
    std::string Texto = "antes";
    EXPECT_THROW(ExportaDataSetTexto(L.Mestre, "cdsLayout", {}, "", false, "", "", Texto), EConfiguracaoTexto);
    // The refusal leaves the caller's text as it was, with no half-written block.
    EXPECT_EQ(Texto, "antes");
    std::string Vazio;
    ExportaRegistroTexto(L.Mestre, {"Descricao"}, Vazio);  // written empty: nothing lost
    EXPECT_NE(Vazio.find("Descricao=\r\n"), std::string::npos);
  }
}

TEST(LibConfiguracaoTexto, ImportacaoParaNoDataSetQueOFormNaoTem) {
  TLayout L;
  // Three answers: a dataset, nullptr for a component of another type, and nullopt for a name the
  // form lacks. The last two lead to different messages.
  const TComponenteDoForm Form = [&](const std::string& Nome) -> std::optional<TKvClientDataSet*> {
    if (Nome == "cdsLayout") return &L.Mestre;
    if (Nome == "BtnOk") return nullptr;
    return std::nullopt;
  };
  const struct {
    const char* Texto;
    const char* Erro;
  } Casos[] = {
      {"\r\n@@@cdsLayout-..@@@\r\nPk=1\r\n$$$\r\n@@@cdsOutro-..@@@\r\nPk=2\r\n$$$", "cdsOutro não encontrada."},
      {"\r\n@@@BtnOk-..@@@\r\nPk=2\r\n$$$", "BtnOk não é ClientDataSet."},
      {"\r\n@@@cdsLayout-.cdsMestre.Fk@@@\r\nPk=2\r\n$$$", "cdsMestre não encontrado."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    try {
      ImportaConfiguracaoTexto(C.Texto, Form);
      ADD_FAILURE() << "importou";
    } catch (const EConfiguracaoTexto& E) {
      EXPECT_STREQ(E.what(), C.Erro);
    }
  }
  // The first case read its first block before it stopped; nothing was applied.
  EXPECT_EQ(L.Mestre.RecordCount(), 1);
  // One pending change is the insert itself, still unapplied. The third case also names cdsLayout,
  // but its missing master stops it before a record is added.
  EXPECT_EQ(L.Mestre.ChangeCount(), 1);
}

}  // namespace
