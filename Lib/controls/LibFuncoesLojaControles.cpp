#include "Lib/controls/LibFuncoesLojaControles.h"

#include <algorithm>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

constexpr int PixelsPorCaractere = 9;
// Digits of the edit pictures of item quantities and values.
constexpr int PosicoesCasasDecimais = 14;

int DecimaisDaLoja(const char* Coluna, int Padrao) {
  TField& Campo = CampoConfiguracaoLoja(Coluna);
  return Campo.IsNull() ? Padrao : Campo.AsInteger();
}

void FormataCamposCasasDecimais(TClientDataSet& D, const TCamposCasasDecimais& Campos) {
  const std::string Quantidade = FormatoDecimais(DecimaisQtdeSaidaLoja());
  const std::string Valor = FormatoDecimais(DecimaisValoresLoja());
  for (const char* Nome : Campos.Quantidades)
    if (TField* F = D.FindField(Nome)) F->DisplayFormat = Quantidade;
  for (const char* Nome : Campos.Valores)
    if (TField* F = D.FindField(Nome)) F->DisplayFormat = Valor;
}

}  // namespace

void AjustaDescricaoLookupProduto(TKvCustomDbLookupComboBox1& Combo, const std::string& Tipo,
                                  const std::string& Alias) {
  const char* Parametro = Tipo == "E" ? "DescricaoReduzidaEntrada" : "DescricaoReduzidaSaida";
  const std::string Campo =
      CampoConfiguracaoLoja(Parametro).AsString() == "S" ? "DescricaoAlternativa" : "Descricao";
  const std::string Antigo = Utf8::Maiusculas(Alias + "." + Utf8::Apara(Combo.KeyFieldAssociado));
  const std::string Novo = Utf8::Maiusculas(Alias + "." + Campo);
  // The named lookup's definition reads both descriptions.
  Combo.ListField = StrTransform(Utf8::Maiusculas(Combo.ListField), Antigo, Novo);
  Combo.KeyFieldAssociado = Campo;
  Combo.Dados().Close();
  // Shown again when it can be read: a screen being built for a user
  // without its right reads nothing.
  try {
    Combo.AtualizaExibicao();
  } catch (const std::exception& E) {
    RegistraLog(Combo.Name() + ": " + E.what());
  }
}

void AjustaColunasGradeItens(TKvDbGrid& Grade) {
  auto& Colunas = Grade.Columns();
  if (Colunas.size() < 4) return;
  int Total = 0;
  for (const auto& Coluna : Colunas) Total += Coluna->Width;
  int Restante = Total - Colunas[0]->Width;
  for (size_t I = 4; I < Colunas.size(); ++I) Restante -= Colunas[I]->Width;

  bool Variavel = false;
  std::string Mascara;
  CarregaMascaraProduto(Variavel, Mascara);
  Colunas[1]->Width = PixelsPorCaractere * static_cast<int>(Utf8::Tamanho(Mascara));
  Colunas[3]->Width += PixelsPorCaractere * DecimaisQtdeSaidaLoja();
  if (Colunas[3]->Width >= 70) Colunas[3]->Title = "Quantidade";
  Colunas[2]->Width = Restante - Colunas[1]->Width - Colunas[3]->Width;
}

int DecimaisValoresLoja() { return DecimaisDaLoja("CasasDecimaisValores", 2); }
int DecimaisQtdeSaidaLoja() { return DecimaisDaLoja("CasasDecimaisQtdeSaida", 3); }
int DecimaisQtdeEntradaLoja() { return DecimaisDaLoja("CasasDecimaisQtdeEntrada", 3); }
int DecimaisQuantidadesLoja() { return std::max(DecimaisQtdeSaidaLoja(), DecimaisQtdeEntradaLoja()); }

void AplicaCasasDecimaisSaida(TComponent& Form, const TCasasDecimaisSaida& Casas) {
  const auto Mascara = [&Form](const std::vector<const char*>& Nomes, int Decimais) {
    for (const char* Nome : Nomes)
      if (auto* Edit = dynamic_cast<TKvCustomEditNum*>(Form.FindComponent(Nome)))
        Edit->AtribuiPicture(MascaraNumerica(PosicoesCasasDecimais, Decimais));
  };
  Mascara(Casas.EditsQuantidade, DecimaisQtdeSaidaLoja());
  Mascara(Casas.EditsValor, DecimaisValoresLoja());
  for (const TCamposCasasDecimais& Campos : Casas.Campos) {
    TClientDataSet& D = *Campos.DataSet;
    if (D.Active()) FormataCamposCasasDecimais(D, Campos);
    D.AfterOpen = [Campos, Anterior = D.AfterOpen](TClientDataSet& Aberto) {
      if (Anterior) Anterior(Aberto);
      FormataCamposCasasDecimais(Aberto, Campos);
    };
  }
}
