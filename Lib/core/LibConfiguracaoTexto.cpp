#include "Lib/core/LibConfiguracaoTexto.h"

#include <algorithm>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"

namespace {

constexpr const char* QuebraLinha = "\r\n";
constexpr const char* MarcaBloco = "@@@";
constexpr const char* MarcaRegistro = "$$$";

bool Contem(const std::vector<std::string>& Nomes, const std::string& Nome) {
  return std::any_of(Nomes.begin(), Nomes.end(), [&](const std::string& N) { return Utf8::IguaisSemCaixa(N, Nome); });
}

bool Transportavel(const std::string& Valor) {
  return Valor.find_first_of("\r\n") == std::string::npos && Valor.find(MarcaRegistro) == std::string::npos &&
         Valor.find(MarcaBloco) == std::string::npos;
}

// Text up to the separator, which is consumed; the rest when it is missing.
std::string Corta(std::string& Texto, const std::string& Separador) {
  const size_t P = Texto.find(Separador);
  std::string Parte = Texto.substr(0, P);
  Texto = P == std::string::npos ? std::string() : Texto.substr(P + Separador.size());
  return Parte;
}

std::string SemQuebraInicial(std::string Texto) {
  if (Texto.rfind(QuebraLinha, 0) == 0) return Texto.substr(2);
  if (!Texto.empty() && (Texto[0] == '\n' || Texto[0] == '\r')) return Texto.substr(1);
  return Texto;
}

TKvClientDataSet& DataSetDoForm(const TComponenteDoForm& Form, const std::string& Nome, const char* NaoEncontrado) {
  const std::optional<TKvClientDataSet*> Componente = Form(Nome);
  if (!Componente) throw EConfiguracaoTexto(Nome + NaoEncontrado);
  if (!*Componente) throw EConfiguracaoTexto(Nome + " não é ClientDataSet.");
  return **Componente;
}

}  // namespace

void ExportaRegistroTexto(TClientDataSet& DataSet, const std::vector<std::string>& Vazios, std::string& Texto) {
  std::string Registro = QuebraLinha;
  for (int I = 0; I < DataSet.FieldCount(); ++I) {
    const TField& Campo = DataSet.Fields(I);
    if (Campo.FieldKind() != TFieldKind::fkData || Campo.DataType() == TFieldType::ftDataSet) continue;
    const std::string Valor = Contem(Vazios, Campo.FieldName()) ? std::string() : Campo.AsString();
    if (!Transportavel(Valor))
      throw EConfiguracaoTexto("O valor do campo " + Campo.FieldName() +
                               " tem quebra de linha, \"$$$\" ou \"@@@\" e não pode ser exportado.");
    Registro += Campo.FieldName() + "=" + Valor + QuebraLinha;
  }
  Texto += Registro + MarcaRegistro;
}

void ExportaDataSetTexto(TClientDataSet& DataSet, const std::string& NomeDataSet,
                         const std::vector<std::string>& Vazios, const std::string& Generator, bool SoAtual,
                         const std::string& NomeMestre, const std::string& CampoLigacao, std::string& Texto) {
  std::string Bloco = std::string(QuebraLinha) + MarcaBloco + NomeDataSet + "-" + Generator + "." + NomeMestre + "." +
                      CampoLigacao + MarcaBloco;
  if (SoAtual) {
    ExportaRegistroTexto(DataSet, Vazios, Bloco);
    Texto += Bloco;
    return;
  }
  const TBookmark Posicao = DataSet.GetBookmark();
  DataSet.DisableControls();
  try {
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) ExportaRegistroTexto(DataSet, Vazios, Bloco);
  } catch (...) {
    DataSet.GotoBookmark(Posicao);
    DataSet.EnableControls();
    throw;
  }
  if (DataSet.BookmarkValid(Posicao)) DataSet.GotoBookmark(Posicao);
  DataSet.EnableControls();
  Texto += Bloco;
}

void ImportaRegistroTexto(const std::string& Registro, TClientDataSet& DataSet, const std::string& Generator,
                          const std::string& CampoLigacao, int ChaveMestre) {
  if (Registro.find('=') == std::string::npos) return;
  DataSet.Insert();
  std::string Resto = Registro;
  while (!Resto.empty()) {
    std::string Linha = Corta(Resto, "\n");
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    const size_t Igual = Linha.find('=');
    if (Igual == std::string::npos) continue;
    const std::string Nome = Linha.substr(0, Igual);
    const std::string Valor = Linha.substr(Igual + 1);
    if (!CampoLigacao.empty() && ChaveMestre != 0 && Utf8::IguaisSemCaixa(Nome, CampoLigacao))
      DataSet.FieldByName(Nome).SetAsInteger(ChaveMestre);
    else if (Utf8::IguaisSemCaixa(Nome, "PK") && !Generator.empty())
      DataSet.FieldByName(Nome).SetAsInteger(LeGenerator(Generator));
    else if (!Valor.empty())
      DataSet.FieldByName(Nome).SetAsString(Valor);
  }
  DataSet.Post();
}

void ImportaRegistrosTexto(const std::string& Bloco, TClientDataSet& DataSet, const std::string& Generator,
                           const std::string& CampoLigacao, int ChaveMestre) {
  std::string Resto = Bloco;
  while (!Resto.empty()) {
    const std::string Registro = Corta(Resto, MarcaRegistro);
    ImportaRegistroTexto(Registro, DataSet, Generator, CampoLigacao, ChaveMestre);
    Resto = SemQuebraInicial(Resto);
  }
}

void ImportaConfiguracaoTexto(const std::string& Texto, const TComponenteDoForm& Form) {
  TKvClientDataSet* Primeiro = nullptr;
  std::string Resto = Texto;
  while (Resto.find(MarcaBloco) != std::string::npos) {
    Corta(Resto, MarcaBloco);
    std::string Cabecalho = Corta(Resto, MarcaBloco);
    const std::string Nome = Corta(Cabecalho, "-");
    const std::string Generator = Corta(Cabecalho, ".");
    const std::string Mestre = Corta(Cabecalho, ".");
    const std::string& CampoLigacao = Cabecalho;
    TKvClientDataSet& DataSet = DataSetDoForm(Form, Nome, " não encontrada.");
    int ChaveMestre = 0;
    if (!Mestre.empty()) ChaveMestre = DataSetDoForm(Form, Mestre, " não encontrado.").FieldByName("Pk").AsInteger();
    Resto = SemQuebraInicial(Resto);
    const size_t Fim = Resto.find(MarcaBloco);
    ImportaRegistrosTexto(Resto.substr(0, Fim), DataSet, Generator, CampoLigacao, ChaveMestre);
    Resto = Fim == std::string::npos ? std::string() : Resto.substr(Fim);
    if (!Primeiro) Primeiro = &DataSet;
  }
  if (Primeiro) AplicaComTransacao(*Primeiro);
}
