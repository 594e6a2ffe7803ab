/*
 * Checks Brazilian document numbers of many kinds and formats them, driven by a table with one row
 * per kind that holds its name, its check and its formatter. Valida cleans the text into
 * FDocumentoLimpo, picks the row by TipoDocto and runs its check, which reports a failure by
 * leaving text in FMsgErro. Checks may pad FDocumentoLimpo and leave results in FDigitoApurado and
 * FCalculadora, so one object serves one check at a time. Formata uses the same row but cleans the
 * text anew and does not validate. The free functions at the end run one check on a fresh object.
 */
#include "fiscal/core/Validador.h"

#include <algorithm>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/core/InscricaoEstadual.h"
#include "fiscal/core/PrefixosGtin.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Empty text is refused too: callers such as VerificaNumCheque go on to take back() and size() -
// 1, which need at least one digit.
bool ApenasDigitos(std::string_view Texto) {
  return !Texto.empty() &&
         std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// Numbers such as "11111111111" satisfy the check digit sums of a CPF or a CNH, so they need this
// test of their own. Empty text would count as repeated; both callers pass eleven digits.
bool DigitosRepetidos(std::string_view Texto) {
  return std::all_of(Texto.begin(), Texto.end(), [&](char C) { return C == Texto.front(); });
}

int ValorDe(char C) { return C - '0'; }
// Digito must be 0 to 9: a 10 would give ':', hence the modulo 11 checks below that turn 10 into 0
// beforehand.
char Caractere(int Digito) { return static_cast<char>('0' + Digito); }

// One span of CEPs of a state, both ends included. The ends have eight digits like the CEP being
// checked, so comparing them as text orders them as numbers.
struct FaixaCep {
  const char* UF;
  const char* Inicial;
  const char* Final;
};

// AM, DF and GO have two spans each, so a search by state cannot stop at its first row. A CEP
// outside every span, such as "00999999", is refused even without a UF.
const FaixaCep FaixasCep[] = {
    {"SP", "01000000", "19999999"}, {"RJ", "20000000", "28999999"},
    {"ES", "29000000", "29999999"}, {"MG", "30000000", "39999999"},
    {"BA", "40000000", "48999999"}, {"SE", "49000000", "49999999"},
    {"PE", "50000000", "56999999"}, {"AL", "57000000", "57999999"},
    {"PB", "58000000", "58999999"}, {"RN", "59000000", "59999999"},
    {"CE", "60000000", "63999999"}, {"PI", "64000000", "64999999"},
    {"MA", "65000000", "65999999"}, {"PA", "66000000", "68899999"},
    {"AP", "68900000", "68999999"}, {"AM", "69000000", "69299999"},
    {"RR", "69300000", "69399999"}, {"AM", "69400000", "69899999"},
    {"AC", "69900000", "69999999"}, {"DF", "70000000", "72799999"},
    {"GO", "72800000", "72999999"}, {"DF", "73000000", "73699999"},
    {"GO", "73700000", "76799999"}, {"TO", "77000000", "77999999"},
    {"MT", "78000000", "78899999"}, {"RO", "76800000", "76999999"},
    {"MS", "79000000", "79999999"}, {"PR", "80000000", "87999999"},
    {"SC", "88000000", "89999999"}, {"RS", "90000000", "99999999"},
};

// Blank and the characters that no e-mail address may hold.
const std::u32string ProibidosEmail =
    U" àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";

// Gives a formatter that takes only the number the two-argument signature of TipoInfo::Formata,
// dropping the complement. The formatter is a template argument, so each instance is a plain
// function whose address fits in the table.
template <std::string (*Formatador)(std::string_view)>
std::string SemComplemento(std::string_view Documento, std::string_view) {
  return Formatador(Documento);
}

}  // namespace

// Formata is null for the kinds whose cleaned text is returned as it is.
struct TVEZuValidador::TipoInfo {
  const char* Nome;  // in the message of an empty number
  void (TVEZuValidador::*Verifica)();
  std::string (*Formata)(std::string_view Documento, std::string_view Complemento);
};

// TipoDocto is the index of the row, so the rows must keep the order of TVEZuValTipoDocto and a
// new kind takes the same place in both. A misplaced row would check one kind by the rules of
// another.
const TVEZuValidador::TipoInfo& TVEZuValidador::Tipo(TVEZuValTipoDocto TipoDocto) {
  static const TipoInfo Tipos[] = {
      {"CPF", &TVEZuValidador::VerificaCpf, SemComplemento<FormataCpfPreenchido>},
      {"CNPJ", &TVEZuValidador::VerificaCnpj, SemComplemento<FormataCnpjPreenchido>},
      {"UF", &TVEZuValidador::VerificaDocUF, nullptr},
      {"Inscrição Estadual", &TVEZuValidador::VerificaInscEstadual, FormataInscricaoEstadual},
      {"Número de Cheque", &TVEZuValidador::VerificaNumCheque,
       SemComplemento<FormataNumeroCheque>},
      {"PIS", &TVEZuValidador::VerificaPis, SemComplemento<FormataPis>},
      {"CEP", &TVEZuValidador::VerificaCep, SemComplemento<FormataCepPreenchido>},
      {"Número de Cartão", &TVEZuValidador::VerificaCartaoCredito, nullptr},
      {"SUFRAMA", &TVEZuValidador::VerificaSuframa, SemComplemento<FormataSuframa>},
      {"GTIN", &TVEZuValidador::VerificaGtin, nullptr},
      {"Renavam", &TVEZuValidador::VerificaRenavam, nullptr},
      {"E-Mail", &TVEZuValidador::VerificaEmail, nullptr},
      {"Carteira Nacional de Habilitação", &TVEZuValidador::VerificaCnh, nullptr},
      {"Prefixo do Código GTIN", &TVEZuValidador::VerificaPrefixoGtin, nullptr},
      {"CAEPF", &TVEZuValidador::VerificaCaepf, SemComplemento<FormataCaepf>},
      {"Placa", &TVEZuValidador::VerificaPlaca, SemComplemento<FormataPlaca>},
      {"Número Cartão Nacional do SUS", &TVEZuValidador::VerificaCns, nullptr},
  };
  if (TipoDocto >= std::size(Tipos)) throw EVEZuException("Tipo de documento informado inválido!");
  return Tipos[TipoDocto];
}

// The same text keeps its earlier result. A new one gets a message saying that it was not checked,
// which stays until Valida runs, so an empty LeMsgErro does mean a checked number. The cleaning
// follows the TipoDocto and IgnorarChar of this moment; Valida repeats it with the values current
// then.
void TVEZuValidador::AtribuiDocumento(const std::string& Valor) {
  if (Valor == FDocumento) return;
  FDocumento = Valor;
  FMsgErro = "Função Validar não foi chamada";
  FDigitoApurado.clear();
  FDocumentoLimpo = LimpaDocumento();
}

// With the default IgnorarChar, " 123.456-ab" gives "123456AB". An e-mail is only trimmed, since
// dots and hyphens belong to it. The work is done on code points so that a non-ASCII character is
// compared and removed whole, not byte by byte.
std::string TVEZuValidador::LimpaDocumento() const {
  if (TipoDocto == docEmail) return Utf8::Apara(FDocumento);
  const std::u32string Ignorados = Utf8::ParaUtf32(IgnorarChar);
  std::string Limpo;
  for (char32_t C : Utf8::ParaUtf32(FDocumento))
    if (Ignorados.find(C) == std::u32string::npos) Utf8::Acrescenta(Limpo, Utf8::Maiuscula(C));
  return Utf8::Apara(Limpo);
}

bool TVEZuValidador::Valida() {
  // The checks write FMsgErro only on failure, so an old message left here would make a valid
  // number fail.
  FMsgErro.clear();
  FDocumentoLimpo = LimpaDocumento();
  FDigitoApurado.clear();

  // Emptiness is judged after the cleaning: "./-" counts as empty and PermiteVazio decides on it.
  if (FDocumentoLimpo.empty()) {
    if (PermiteVazio) return true;
    FMsgErro = std::string(Tipo(TipoDocto).Nome) + " não pode ser vazio.";
  } else {
    (this->*Tipo(TipoDocto).Verifica)();
  }
  if (FMsgErro.empty()) return true;

  // The handler comes before the exception, so it gets the message also when RaiseExcept is set.
  if (OnMsgErro) OnMsgErro(FMsgErro);
  if (RaiseExcept) throw EVEZuException(FMsgErro);
  return false;
}

// Zeros that Valida added under AjustarTamanho are not seen here, because the formatter receives a
// newly cleaned text.
std::string TVEZuValidador::Formata() const {
  const std::string Limpo = LimpaDocumento();
  const auto Formatador = Tipo(TipoDocto).Formata;
  return Formatador ? Formatador(Limpo, FComplemento) : Limpo;
}

// With AjustarTamanho the number is first left-padded with zeros to Tamanho.
bool TVEZuValidador::ConfereTamanho(size_t Tamanho, std::string_view Mensagem,
                                    bool (*Forma)(std::string_view)) {
  // The padding stays in FDocumentoLimpo, where the rest of the check and DocumentoLimpo() see it:
  // with Tamanho 11, "12345" becomes "00000012345". A longer text is not cut and fails the test
  // below.
  if (AjustarTamanho && FDocumentoLimpo.size() < Tamanho)
    FDocumentoLimpo.insert(0, Tamanho - FDocumentoLimpo.size(), '0');
  if (FDocumentoLimpo.size() == Tamanho && Forma(FDocumentoLimpo)) return true;
  FMsgErro = Mensagem;
  return false;
}

// FDigitoApurado must be set before the call, since its digits close the message when
// ExibeDigitoCorreto is on: "CPF inválido... Dígito calculado: 09".
void TVEZuValidador::Falha(std::string_view Mensagem, std::string_view Sufixo) {
  FMsgErro = Mensagem;
  if (ExibeDigitoCorreto) FMsgErro.append(Sufixo).append(FDigitoApurado);
}

// Resets the shared calculator first, as VerificaCartaoCredito may have left another Formula in
// it. Soma and Resto stay readable after the call, and VerificaCns relies on that.
int TVEZuValidador::Modulo11(std::string_view Numero, int PesoInicial, int PesoFinal) {
  FCalculadora.ReiniciaParametros();
  FCalculadora.Numero = Numero;
  FCalculadora.PesoInicial = PesoInicial;
  FCalculadora.PesoFinal = PesoFinal;
  FCalculadora.Calcula();
  return FCalculadora.Digito;
}

// Writes the message itself, so VerificaCep only has to stop when it returns false.
bool TVEZuValidador::VerificaUF(const std::string& UF) {
  if (VerificaSiglaUf(UF)) return true;
  FMsgErro = "UF inválido: " + UF;
  return false;
}

void TVEZuValidador::VerificaDocUF() { VerificaUF(FDocumentoLimpo); }

void TVEZuValidador::VerificaCpf() {
  if (!ConfereTamanho(11, "CPF deve ter 11 dígitos. (Apenas números)")) return;
  const std::string& D = FDocumentoLimpo;
  if (DigitosRepetidos(D)) {
    FMsgErro = "CPF inválido !";
    return;
  }
  // Set before the comparison, so DigitoApurado() gives the computed digits for valid and invalid
  // numbers alike.
  FDigitoApurado = DigitosCpf(D);
  if (!CpfConfere(D)) Falha("CPF inválido.", ".. Dígito calculado: ");
}

void TVEZuValidador::VerificaCnpj() {
  if (!ConfereTamanho(14, "CNPJ deve ter 14 dígitos. (Apenas números)", FormaDeCnpj)) return;
  const std::string& D = FDocumentoLimpo;
  // All zeros would pass the check digits, because a sum of zero gives zero digits. Other repeated
  // digits are left to the calculation.
  if (D == "00000000000000") {
    FMsgErro = "CNPJ inválido.";
    return;
  }
  FDigitoApurado = DigitosCnpj(D);
  if (!CnpjConfere(D)) Falha("CNPJ inválido.", ".. Digito calculado: ");
}

void TVEZuValidador::VerificaNumCheque() {
  const std::string& D = FDocumentoLimpo;
  if (!ApenasDigitos(D)) {
    FMsgErro = "Digite apenas os números do Cheque";
    return;
  }
  // A cheque number has no fixed length: whatever stands before the last digit is weighted from 2
  // to 9 and must produce that digit.
  FDigitoApurado = Caractere(Modulo11(D.substr(0, D.size() - 1), 2, 9));
  if (D.back() != FDigitoApurado[0]) Falha("Número de Cheque inválido.", ".. Dígito correto: ");
}

void TVEZuValidador::VerificaPis() {
  if (!ConfereTamanho(11, "PIS deve ter 11 dígitos. (Apenas números)")) return;
  const std::string& D = FDocumentoLimpo;
  FDigitoApurado = Caractere(DigitoPis(D));
  if (D.back() != FDigitoApurado[0]) Falha("PIS inválido.", ".. Dígito calculado: ");
}

void TVEZuValidador::VerificaCep() {
  if (!ConfereTamanho(8, "CEP deve ter 8 dígitos. (Apenas números)")) return;
  const std::string& D = FDocumentoLimpo;
  // Trimmed in place, so Complemento() returns the trimmed UF afterwards. Without a UF any span
  // will do: "12345678" passes alone or with "SP", but not with "RJ", whose span starts at
  // "20000000".
  FComplemento = Utf8::Apara(FComplemento);
  if (!FComplemento.empty() && !VerificaUF(FComplemento)) return;

  for (const FaixaCep& Faixa : FaixasCep)
    if ((FComplemento.empty() || FComplemento == Faixa.UF) && D >= Faixa.Inicial &&
        D <= Faixa.Final)
      return;
  FMsgErro = FComplemento.empty() ? "CEP inválido !" : "CEP inválido para " + FComplemento + " !";
}

// Luhn: from the digit next to the check digit leftwards the weights are 2, 1, 2, ...
// and a product above 9 counts as the sum of its digits.
void TVEZuValidador::VerificaCartaoCredito() {
  const std::string& D = FDocumentoLimpo;
  if (!ApenasDigitos(D)) {
    FMsgErro = "Cartão deve ter apenas Números";
    return;
  }
  // Modulo11 chooses no Formula, so the calculator is set up here step by step. The check digit
  // itself stays out of Numero.
  FCalculadora.ReiniciaParametros();
  FCalculadora.Numero = D.substr(0, D.size() - 1);
  FCalculadora.PesoInicial = 2;
  FCalculadora.PesoFinal = 1;
  FCalculadora.Formula = fcModulo10;
  FCalculadora.Calcula();
  FDigitoApurado = Caractere(FCalculadora.Digito);
  if (D.back() != FDigitoApurado[0]) Falha("Numero do Cartão Inválido.", ".. Dígito calculado: ");
}

void TVEZuValidador::VerificaSuframa() {
  const std::string& D = FDocumentoLimpo;
  if (D.size() < 9 || !ApenasDigitos(D)) {
    FMsgErro = "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)";
    return;
  }
  // The ninth digit is checked against the first eight, which is why at least nine are required
  // above.
  FDigitoApurado = Caractere(Modulo11(D.substr(0, 8), 2, 9));
  if (D[8] != FDigitoApurado[0]) Falha("Número SUFRAMA inválido.", " Dígito calculado: ");
}

// Left padding to 13 keeps the weight 3 on the digit next to the check digit for every GTIN
// length, so one set of weights serves them all. Example: "1234567" becomes "0000001234567", the
// sum is 3 + 2 + 9 + 4 + 15 + 6 + 21 = 60 and the digit is 0.
int CalculaDigitoGtin(std::string_view Numero) {
  std::string N(Numero.substr(0, 13));
  N.insert(0, 13 - N.size(), '0');
  int Soma = 0;
  for (size_t I = 0; I < N.size(); ++I) {
    // Callers outside this class may pass any text; a character that is not a digit counts as 0.
    const int Valor = (N[I] >= '0' && N[I] <= '9') ? ValorDe(N[I]) : 0;
    Soma += Valor * (I % 2 == 0 ? 3 : 1);  // positions 1, 3, ..., 13 weigh 3
  }
  // The outer remainder turns the 10 of a sum that ends in 0 into 0.
  return (10 - Soma % 10) % 10;
}

void TVEZuValidador::VerificaGtin() {
  const std::string& D = FDocumentoLimpo;
  if (!ApenasDigitos(D)) {
    FMsgErro = "Código GTIN inválido, o código GTIN deve conter somente números.";
    return;
  }
  if (D.size() != 8 && D.size() != 12 && D.size() != 13 && D.size() != 14) {
    FMsgErro = "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.";
    return;
  }
  // Without the last digit 7, 11, 12 or 13 digits remain, so none is cut off by CalculaDigitoGtin.
  FDigitoApurado = Caractere(CalculaDigitoGtin(std::string_view(D).substr(0, D.size() - 1)));
  if (D.back() != FDigitoApurado[0]) Falha("Código GTIN inválido.", " Dígito calculado: ");
}

void TVEZuValidador::VerificaRenavam() {
  if (!ConfereTamanho(11, "RENAVAM deve ter 11 dígitos. (Apenas números)")) return;
  const std::string& D = FDocumentoLimpo;
  static constexpr std::string_view Pesos = "3298765432";
  int Soma = 0;
  for (size_t I = 0; I < Pesos.size(); ++I) Soma += ValorDe(D[I]) * ValorDe(Pesos[I]);
  // Gives the digit that completes the sum to a multiple of 11. In "00000000019" the 1 weighs 2,
  // so the sum is 2 and 20 % 11 = 9, the last digit. A result of 10 does not fit in one digit and
  // becomes 0.
  const int Digito = Soma * 10 % 11;
  FDigitoApurado = Caractere(Digito == 10 ? 0 : Digito);
  if (D.back() != FDigitoApurado[0]) Falha("RENAVAM inválido.", ".. Dígito calculado: ");
}

void TVEZuValidador::VerificaEmail() {
  // Decoded to code points, so the minimum of 8 counts characters and the accented letters of
  // ProibidosEmail match whole.
  const std::u32string E = Utf8::ParaUtf32(FDocumento);
  if (E.size() < 8) {
    FMsgErro = "e-mail não pode conter menos do que 8 caracteres!";
    return;
  }
  const size_t Arroba = E.find(U'@');
  const auto Borda = [](char32_t C) { return C == U'.' || C == U'@'; };
  // The order of the conditions matters: an absent "@" and one at either end are refused before
  // the characters around Arroba are read, so both indexes stay inside the text.
  const bool Valido = Arroba != std::u32string::npos &&
                      E.find(U'@', Arroba + 1) == std::u32string::npos &&
                      E.find(U"..") == std::u32string::npos && !Borda(E.front()) &&
                      !Borda(E.back()) && E[Arroba - 1] != U'.' && E[Arroba + 1] != U'.' &&
                      E.find(U'.', Arroba + 1) != std::u32string::npos &&
                      E.find_first_of(ProibidosEmail) == std::u32string::npos;
  if (!Valido) FMsgErro = "e-mail inválido!";
}

void TVEZuValidador::VerificaCnh() {
  const std::string& D = FDocumentoLimpo;
  if (D.size() != 11 || !ApenasDigitos(D)) {
    FMsgErro = "C.N.H. deve ter 11 dígitos. (Apenas números)";
    return;
  }
  if (DigitosRepetidos(D)) {
    FMsgErro = "C.N.H. não deve conter números repetidos !";
    return;
  }
  // The first nine digits are summed twice, with weights 9 down to 1 for the first check digit and
  // 1 up to 9 for the second.
  int Soma1 = 0, Soma2 = 0;
  for (int I = 0; I < 9; ++I) {
    Soma1 += ValorDe(D[I]) * (9 - I);
    Soma2 += ValorDe(D[I]) * (I + 1);
  }
  // A remainder of 10 makes the first digit 0 and takes 2 from the second. For "000000042" Soma1
  // is 4 * 2 + 2 * 1 = 10, so the first digit is 0; Soma2 is 4 * 8 + 2 * 9 = 50, and 50 % 11 - 2 =
  // 4. The valid number is "00000004204".
  const int Resto1 = Soma1 % 11;
  const int Digito1 = Resto1 == 10 ? 0 : Resto1;
  int Digito2 = Soma2 % 11 - (Resto1 == 10 ? 2 : 0);
  // The deduction can leave -2 or -1, which become 9 or 10; a 10, from here or as a plain
  // remainder, ends as 0.
  if (Digito2 < 0) Digito2 += 11;
  if (Digito2 > 9) Digito2 = 0;
  if (D[9] != Caractere(Digito1) || D[10] != Caractere(Digito2)) FMsgErro = "C.N.H. Inválida !!";
}

void TVEZuValidador::VerificaPrefixoGtin() {
  // Must come first: once it passes, the text is known to be 8, 12, 13 or 14 digits, as the
  // padding and std::stoi below require.
  VerificaGtin();
  if (!FMsgErro.empty()) return;

  std::string D = FDocumentoLimpo;
  D.insert(0, 14 - D.size(), '0');
  // Six leading zeros after the padding mark an 8-digit GTIN, whose prefix is its own first three
  // digits: "12345670" gives "123". In the longer ones the first of the 14 positions is skipped,
  // so 13 digits that begin with 789 become "0789..." and give "789".
  const std::string Texto = D.compare(0, 6, "000000") != 0 ? D.substr(1, 3) : D.substr(6, 3);
  const int Prefixo = std::stoi(Texto);
  const bool Conhecido =
      std::any_of(TabelaPrefixosGtin.begin(), TabelaPrefixosGtin.end(),
                  [&](const PrefixoGtin& P) { return Prefixo >= P.Inicial && Prefixo <= P.Final; });
  if (!Conhecido)
    FMsgErro = "Prefixo \"" + std::to_string(Prefixo) + "\" do GTIN \"" + FDocumento +
               "\" informado inválido";
}

void TVEZuValidador::VerificaCaepf() {
  if (!ConfereTamanho(14, "CAEPF deve ter 14 dígitos. (Apenas números)")) return;
  const std::string& D = FDocumentoLimpo;
  if (D == "00000000000000") {
    FMsgErro = "CAEPF inválido.";
    return;
  }
  const std::string Digitos = DigitosCnpj(D);
  // The digits are those of the CNPJ calculation plus 12, kept to two places: 95 gives 107 and
  // then "07", leading zero included.
  int Par = ValorDe(Digitos[0]) * 10 + ValorDe(Digitos[1]) + 12;
  if (Par >= 100) Par -= 100;
  FDigitoApurado = {Caractere(Par / 10), Caractere(Par % 10)};
  if (D.substr(12) != FDigitoApurado) Falha("CAEPF inválido.", ".. Digito calculado: ");
}

// Letters and digits may stand in any position; only their number and kind are checked.
void TVEZuValidador::VerificaPlaca() {
  const std::string& D = FDocumentoLimpo;
  const auto LetraOuDigito = [](char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9');
  };
  if (D.size() != 7 || !std::all_of(D.begin(), D.end(), LetraOuDigito))
    FMsgErro = "Placa deve ter 7 dígitos. (Somente letras e números)";
}

void TVEZuValidador::VerificaCns() {
  if (!ConfereTamanho(15, "O número do Cartão Nacional do SUS deve ter 15 dígitos")) return;
  const std::string& D = FDocumentoLimpo;
  bool Valido = false;
  if (D[0] == '1' || D[0] == '2') {  // definitive card
    const std::string Base = D.substr(0, 11);
    // The whole card number is rebuilt from its first eleven digits and compared. A remainder of 1
    // would ask for the check value 11 - 1 = 10, which is not one digit; the filler "001" then
    // replaces "000" and adds 2 to the sum. With Soma % 11 at 1, the last digit becomes 11 - 3 =
    // 8.
    Modulo11(Base, 5, 15);
    const std::string Esperado =
        FCalculadora.Resto == 1
            ? Base + "001" + std::to_string(11 - (FCalculadora.Soma + 2) % 11)
            : Base + "000" + std::to_string(FCalculadora.Digito);
    Valido = D == Esperado;
  } else if (D[0] == '7' || D[0] == '8' || D[0] == '9') {  // provisional card
    // The weights 1 to 15 cover all fifteen digits, the check digit among them, so the remainder
    // itself must be 0.
    Modulo11(D, 1, 15);
    Valido = FCalculadora.Resto == 0;
  }
  if (!Valido) FMsgErro = "O número do Cartão Nacional do SUS informado é inválido!";
}

// RaiseExcept and PermiteVazio keep their defaults, so a failed check comes back as text and an
// empty document is an error. TipoDocto is set first because AtribuiDocumento cleans by kind.
std::string ObtemErroDocumento(TVEZuValTipoDocto TipoDocto, const std::string& Documento,
                               const std::string& Complemento) {
  TVEZuValidador Validador;
  Validador.TipoDocto = TipoDocto;
  Validador.AtribuiDocumento(Documento);
  Validador.AtribuiComplemento(Complemento);
  return Validador.Valida() ? std::string() : Validador.LeMsgErro();
}

std::string ObtemErroCpf(const std::string& Cpf) { return ObtemErroDocumento(docCPF, Cpf); }
std::string ObtemErroCnpj(const std::string& Cnpj) { return ObtemErroDocumento(docCNPJ, Cnpj); }
std::string ObtemErroGtin(const std::string& Gtin) { return ObtemErroDocumento(docGTIN, Gtin); }
std::string ObtemErroInscEstadual(const std::string& Inscricao, const std::string& UF) {
  return ObtemErroDocumento(docInscEst, Inscricao, UF);
}
