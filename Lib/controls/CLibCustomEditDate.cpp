#include "Lib/controls/CLibCustomEditDate.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomEditDate, TKvCustomEditChar,
                 Logico("AnoQuatroCasa", &TKvCustomEditDate::AnoQuatroCasa, &TKvCustomEditDate::SetAnoQuatroCasa),
                 Inteiro("TipoPictureDate", &TKvCustomEditDate::TipoPictureDate,
                         &TKvCustomEditDate::SetTipoPictureDate),
                 Texto("AsDateString", &TKvCustomEditDate::LeAsDateString, &TKvCustomEditDate::AtribuiAsDateString),
                 Inteiro("DataDefault", &TKvCustomEditDate::DataDefault, &TKvCustomEditDate::SetDataDefault))
KV_DEFINE_CLASSE(TKvEditDate, TKvCustomEditDate, Objeto("Kovra", &TKvEditDate::Kovra))

namespace {
bool MostraDia(TTipoPictureDate T) { return T == dtDDMMAA || T == dtDDMM || T == dtDD; }
bool MostraMes(TTipoPictureDate T) { return T == dtDDMMAA || T == dtMMAA || T == dtDDMM || T == dtMM; }
bool MostraAno(TTipoPictureDate T) { return T == dtDDMMAA || T == dtMMAA || T == dtAA; }
int PosicaoMes(TTipoPictureDate T) { return T == dtDDMMAA || T == dtDDMM ? 4 : 1; }

std::string Trecho(const std::string& Texto, int Posicao, int Tamanho) {
  return Utf8::Copia(Texto, static_cast<size_t>(Posicao - 1), static_cast<size_t>(Tamanho));
}

// Blanks count as 0; anything else but digits makes the part 0 too.
int Numero(const std::string& Texto) {
  int N = 0;
  for (char C : Texto) {
    if (C == ' ') continue;
    if (C < '0' || C > '9') return 0;
    N = N * 10 + (C - '0');
  }
  return N;
}

std::string DoisDigitos(int N) { return StrZero(2, 0, N % 100); }

// The shown year: four digits, or two (also typed into four places, then
// followed by blanks) of which "00" is 2000 and a blank the current year.
struct TAnoMostrado {
  std::string Texto;
  int Ano;
};
TAnoMostrado AnoMostrado(const std::string& Texto, bool AnoQuatroCasa) {
  const int Tamanho = static_cast<int>(Utf8::Tamanho(Texto));
  const int Digitos = AnoQuatroCasa ? 4 : 2;
  const std::string Ano = Trecho(Texto, Tamanho - Digitos + 1, Digitos);
  const int Corrente = KvAmbiente().AnoPeriodo;
  if (Utf8::Apara(Ano).empty()) return {std::to_string(Corrente), Corrente};
  if (AnoQuatroCasa && Utf8::Tamanho(Utf8::Apara(Ano)) > 2) return {Ano, Numero(Ano)};
  const int N = Numero(Ano);
  if (N == 0) return {Ano, 2000};
  // The window of the date conversion: 50 years back, 49 ahead.
  int Completo = Corrente - Corrente % 100 + N;
  if (Completo < Corrente - 50) Completo += 100;
  else if (Completo > Corrente + 49) Completo -= 100;
  return {Ano, Completo};
}
}  // namespace

std::string TPartesData::Picture(TTipoPictureDate Tipo, bool AnoQuatroCasa) {
  switch (Tipo) {
    case dtDDMMAA: return AnoQuatroCasa ? "99/99/9999" : "99/99/99";
    case dtMMAA: return AnoQuatroCasa ? "99/9999" : "99/99";
    case dtDDMM: return "99/99";
    case dtAA: return AnoQuatroCasa ? "9999" : "99";
    default: return "99";
  }
}

void TPartesData::Padrao(TTipoPictureDate Tipo) {
  const TKvAmbiente& A = KvAmbiente();
  Dia = MostraDia(Tipo) ? 0 : A.DiaPeriodo;
  Mes = MostraMes(Tipo) ? 0 : A.MesPeriodo;
  Ano = MostraAno(Tipo) ? 0 : A.AnoPeriodo;
}

void TPartesData::DoTexto(TTipoPictureDate Tipo, bool AnoQuatroCasa, const std::string& Texto) {
  if (MostraDia(Tipo)) Dia = static_cast<uint8_t>(Numero(Trecho(Texto, 1, 2)));
  if (MostraMes(Tipo)) Mes = static_cast<uint8_t>(Numero(Trecho(Texto, PosicaoMes(Tipo), 2)));
  if (MostraAno(Tipo)) Ano = static_cast<uint16_t>(AnoMostrado(Texto, AnoQuatroCasa).Ano);
  if (Dia == 0) Dia = 1;
  if (Mes == 0) Mes = KvAmbiente().MesPeriodo;
  if (Ano == 0) Ano = KvAmbiente().AnoPeriodo;
}

std::string TPartesData::Texto(TTipoPictureDate Tipo, bool AnoQuatroCasa) const {
  const std::string D = DoisDigitos(Dia), M = DoisDigitos(Mes);
  const std::string A = AnoQuatroCasa ? StrZero(4, 0, Ano) : DoisDigitos(Ano);
  switch (Tipo) {
    case dtDDMMAA: return D + "/" + M + "/" + A;
    case dtMMAA: return M + "/" + A;
    case dtDDMM: return D + "/" + M;
    case dtDD: return D;
    case dtMM: return M;
    case dtAA: return A;
  }
  return {};
}

std::string TPartesData::DataCompleta(TTipoPictureDate Tipo, bool AnoQuatroCasa, const std::string& Texto) {
  std::string D = "01", M = DoisDigitos(KvAmbiente().MesPeriodo), A = std::to_string(KvAmbiente().AnoPeriodo);
  Dia = 1;
  Mes = KvAmbiente().MesPeriodo;
  Ano = KvAmbiente().AnoPeriodo;
  if (MostraDia(Tipo)) {
    D = Trecho(Texto, 1, 2);
    Dia = static_cast<uint8_t>(Numero(D));
  }
  if (MostraMes(Tipo)) {
    M = Trecho(Texto, PosicaoMes(Tipo), 2);
    Mes = static_cast<uint8_t>(Numero(M));
  }
  if (MostraAno(Tipo)) {
    const TAnoMostrado Mostrado = AnoMostrado(Texto, AnoQuatroCasa);
    A = Mostrado.Texto;
    Ano = static_cast<uint16_t>(Mostrado.Ano);
  }
  return D + "/" + M + "/" + A;
}

TKvCustomEditDate::TKvCustomEditDate(TComponent* AOwner) : TKvCustomEditChar(AOwner) {
  FDigitacaoNaTecla = false;
  SetWidth(75);
  Limpa();
}

bool TKvCustomEditDate::Vazio() const { return Utf8::Apara(LeAsTextSemLiterais()).empty(); }

void TKvCustomEditDate::Limpa() {
  FPartes.Padrao(FTipo);
  AtribuiPicture({});
  SetText(TextoVazio());
}

void TKvCustomEditDate::AtribuiPicture(const std::string&) {
  const std::string Nova = TPartesData::Picture(FTipo, FAnoQuatroCasa);
  if (Nova == Picture()) return;
  TKvCustomEditChar::AtribuiPicture(Nova);
  if (FPartes.Dia && FPartes.Mes && FPartes.Ano) SetText(FPartes.Texto(FTipo, FAnoQuatroCasa));
}

void TKvCustomEditDate::SetAnoQuatroCasa(bool Valor) {
  if (Valor == FAnoQuatroCasa) return;
  FAnoQuatroCasa = Valor;
  AtribuiPicture({});
}

void TKvCustomEditDate::SetTipoPictureDate(TTipoPictureDate Valor) {
  if (Valor == FTipo) return;
  FTipo = Valor;
  AtribuiPicture({});
  FPartes.Padrao(FTipo);
}

void TKvCustomEditDate::SetDataDefault(TDataDefault Valor) {
  FDataDefault = Valor;
  switch (Valor) {
    case ddCorrente: return AtribuiValorData(Date());
    case ddInicioMes: return AtribuiValorData(PrimeiroDiaMes(Date()));
    case ddFinalMes: return AtribuiValorData(UltimoDiaMes(Date()));
    case ddNone: return;
  }
}

TDateTime TKvCustomEditDate::LeValorData() const {
  if (Vazio()) return DataNula();
  return TextoParaData(FPartes.DataCompleta(FTipo, FAnoQuatroCasa, Text()));
}

void TKvCustomEditDate::AtribuiValorData(TDateTime Valor) {
  if (LeValorData() == Valor) return;
  if (DataVazia(Valor)) {
    FPartes.Padrao(FTipo);
    SetText(TextoVazio());
    return;
  }
  const TDataDecomposta D = DecodeDate(Valor);
  FPartes.Dia = static_cast<uint8_t>(D.Dia);
  FPartes.Mes = static_cast<uint8_t>(D.Mes);
  FPartes.Ano = static_cast<uint16_t>(D.Ano);
  SetText(FPartes.Texto(FTipo, FAnoQuatroCasa));
}

std::string TKvCustomEditDate::FormataData(const std::string& Formato) const { return FormatDateTime(Formato, LeValorData()); }

std::string TKvCustomEditDate::LeAsDateString() const {
  const std::string Completa = FPartes.DataCompleta(FTipo, FAnoQuatroCasa, Text());
  if (EhDataValida(Completa)) return Completa;
  return FAnoQuatroCasa ? "  /  /    " : "  /  /  ";
}

void TKvCustomEditDate::AtribuiAsDateString(const std::string& Valor) {
  if (Valor == LeAsDateString()) return;
  if (Utf8::Tamanho(Valor) == 10 && EhDataValida(Valor) && !DataVazia(TextoParaData(Valor))) {
    FPartes.Dia = static_cast<uint8_t>(Numero(Trecho(Valor, 1, 2)));
    FPartes.Mes = static_cast<uint8_t>(Numero(Trecho(Valor, 4, 2)));
    FPartes.Ano = static_cast<uint16_t>(Numero(Trecho(Valor, 7, 4)));
    SetText(FPartes.Texto(FTipo, FAnoQuatroCasa));
    return;
  }
  FPartes.Padrao(FTipo);
  SetText(TextoVazio());
}

bool TKvCustomEditDate::ValidaData() {
  if (Vazio()) return true;
  const std::string Completa = LeAsDateString();
  if (!EhDataValida(Completa)) return false;
  const std::string T = Text();
  const size_t Tamanho = Utf8::Tamanho(T);
  if (FAnoQuatroCasa && MostraAno(FTipo)) {
    SetText(Utf8::Copia(T, 0, Tamanho - 4) + StrZero(4, 0, AnoDaData(TextoParaData(Completa))));
  } else if (FTipo == dtDDMM || FTipo == dtDD || FTipo == dtMM) {
    const size_t Barra = T.rfind('/');
    const size_t Inicio = Barra == std::string::npos ? 0 : Barra + 1;
    SetText(T.substr(0, Inicio) + DoisDigitos(Numero(T.substr(Inicio))));
  }
  return true;
}

std::string TKvCustomEditDate::MensagemDataInvalida() const { return "Data inválida: " + Utf8::Apara(Text()); }

bool ValidaDataComMensagem(TKvCustomEditDate& Edit) {
  if (Edit.ValidaData()) return true;
  Mensagem(Edit.MensagemDataInvalida(), 1, bmOk);
  return false;
}

void TKvCustomEditDate::Completa() {
  FPartes.DoTexto(FTipo, FAnoQuatroCasa, Text());
  SetText(Vazio() ? TextoVazio() : FPartes.Texto(FTipo, FAnoQuatroCasa));
}

void TKvCustomEditDate::DoExit() {
  Completa();
  TKvCustomEditChar::DoExit();
}

// The missing parts are completed first, so that only an impossible date
// (31/02/24) is emptied, not one typed in part.
void TKvEditDate::DoExit() {
  Completa();
  if (!ValidaData()) Limpa();
  TKvControleEditData::DoExit();
}
