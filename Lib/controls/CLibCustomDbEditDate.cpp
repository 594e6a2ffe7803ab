/*
 * Translates between the date parts a field stores and those the edit shows. Both directions work
 * alike: the given text is completed to day, month and year with the parts from PartesAtuais,
 * formatted, and cut to the wanted parts. Showing a field goes through TextoDoCampo and
 * DaGravacao; leaving the edit completes the text, then the inherited DoExit leads to GravaCampo
 * and ParaGravacao.
 */
#include "Lib/controls/CLibCustomDbEditDate.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

KV_DEFINE_CLASSE(TKvCustomDbEditDate2, TKvCustomEditDate,
                 Texto("DataField", &TKvCustomDbEditDate2::DataField, &TKvCustomDbEditDate2::AtribuiDataField),
                 Logico("ReadOnly", &TKvCustomDbEditDate2::LeReadOnly, &TKvCustomDbEditDate2::AtribuiReadOnly),
                 Inteiro("TipoPictureGravacao", &TKvCustomDbEditDate2::TipoPictureGravacao,
                         &TKvCustomDbEditDate2::SetTipoPictureGravacao))
KV_DEFINE_CLASSE(TKvDbEditDate, TKvCustomDbEditDate2, Objeto("Kovra", &TKvDbEditDate::Kovra))

namespace {
std::string Dois(int N) { return StrZero(2, 0, N); }
std::string Quatro(int N) { return StrZero(4, 0, N); }
// Positions count from 0: in 05/12/2024 the day is at 0, the month at 3, the year at 6 and its
// last two digits at 8.
std::string Trecho(const std::string& T, size_t Inicio, size_t Tamanho = std::string::npos) {
  return Utf8::Copia(T, Inicio, Tamanho);
}
bool SemDigitos(const std::string& T) { return T.find_first_of("0123456789") == std::string::npos; }

struct TPartesTexto {
  std::string Dia, Mes, Ano;
};
// The parts that complete a stored or shown text; a part not set yet takes
// the first day, the month and the year of the program's start.
TPartesTexto PartesTexto(const TPartesData& P) {
  return {Dois(P.Dia ? P.Dia : 1), Dois(P.Mes ? P.Mes : KvAmbiente().MesPeriodo),
          Quatro(P.Ano ? P.Ano : KvAmbiente().AnoPeriodo)};
}
}  // namespace

// With "12" stored as fgMM and current parts of day 5 and year 2024, the full text is 05/12/2024;
// dtMMAA then shows 12/2024 and dtMM shows 12.
std::string TKvCustomDbEditDate2::DaGravacao(const std::string& Gravado) const {
  if (SemDigitos(Gravado)) return {};
  const auto [D, M, A] = PartesTexto(PartesAtuais());
  std::string Completa;
  switch (FGravacao) {
    case fgDDMMAA: Completa = Gravado; break;
    case fgDDMM: Completa = Gravado + "/" + A; break;
    case fgDD: Completa = Gravado + "/" + M + "/" + A; break;
    case fgMM: Completa = D + "/" + Gravado + "/" + A; break;
    case fgAAAA:
    case fgAA: Completa = D + "/" + M + "/" + Gravado; break;
    case fgMMAA:
    case fgMMAAAA: Completa = D + "/" + Gravado; break;
  }
  // The year may have two or four digits from here on, so the cuts that end in the year run to the
  // end of the text instead of giving a length.
  Completa = AnoQuatroCasa() ? FormataDataCampoLongo(Completa) : FormataDataCampoCurto(Completa);
  switch (TipoPictureDate()) {
    case dtDDMMAA: return Completa;
    case dtMMAA: return Trecho(Completa, 3);
    case dtDDMM: return Trecho(Completa, 0, 5);
    case dtDD: return Trecho(Completa, 0, 2);
    case dtMM: return Trecho(Completa, 3, 2);
    case dtAA: return Trecho(Completa, 6);
  }
  return Completa;
}

std::string TKvCustomDbEditDate2::ParaGravacao(const std::string& Mostrado) const {
  if (SemDigitos(Mostrado)) return {};
  const auto [D, M, A] = PartesTexto(PartesAtuais());
  std::string Completa;
  switch (TipoPictureDate()) {
    case dtDDMMAA: Completa = Mostrado; break;
    case dtMMAA: Completa = D + "/" + Mostrado; break;
    case dtDDMM: Completa = Mostrado + "/" + A; break;
    case dtDD: Completa = Mostrado + "/" + M + "/" + A; break;
    case dtMM: Completa = D + "/" + Mostrado + "/" + A; break;
    case dtAA: Completa = D + "/" + M + "/" + Mostrado; break;
  }
  // The long form is used whatever the edit shows, because the cuts at 8 below rely on a
  // four-digit year.
  Completa = FormataDataCampoLongo(Completa);
  switch (FGravacao) {
    case fgDDMMAA: return Completa;
    // Takes the month with its slash and the last two year digits: 05/12/2024 is stored as 12/24.
    case fgMMAA: return Trecho(Completa, 3, 3) + Trecho(Completa, 8, 2);
    case fgMMAAAA: return Trecho(Completa, 3);
    case fgDDMM: return Trecho(Completa, 0, 5);
    case fgDD: return Trecho(Completa, 0, 2);
    case fgMM: return Trecho(Completa, 3, 2);
    case fgAAAA: return Trecho(Completa, 6, 4);
    case fgAA: return Trecho(Completa, 8, 2);
  }
  return Completa;
}

// The edit flag is ignored: the text is the same while browsing and while editing.
std::string TKvCustomDbEditDate2::TextoDoCampo(const TField& Campo, bool) const { return DaGravacao(Campo.Text()); }

// An impossible date is refused, not stored as an empty one: the edit keeps the focus.
void TKvCustomDbEditDate2::GravaCampo(TField& Campo) {
  // An empty edit passes, since it clears the field. The exception travels through the inherited
  // DoExit, which selects the text, takes the focus back and throws it on.
  if (!Vazio() && !EhDataValida(LeAsDateString())) throw EConvertError(MensagemDataInvalida());
  const std::string Gravado = ParaGravacao(Text());
  // ParaGravacao returns an empty text when no digit was typed, and the field then becomes null
  // rather than holding a blank picture.
  if (Gravado.empty() || Gravado == "  /  /  " || Gravado == "  /  /    ") return Campo.Clear();
  Campo.SetAsString(Gravado);
}

void TKvCustomDbEditDate2::DoExit() {
  // The inherited DoExit writes the record, so completing the text after it would store the
  // unfinished one.
  Completa();
  TKvVinculoCampo::DoExit();
}
