// Sicredi remittances: the CNAB 400 records and the file name.
#include <filesystem>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/EspeciesCnab.h"
#include "boleto/banks/Sicredi.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// The code and days of a protest or negativation at least three days after
// the due date; "0000" otherwise.
std::string CodigoEDias(TDateTime Vencimento, TDateTime Data) {
  // Both tests come before the day count, so an unset date (zero) or one on or before the due date
  // gives "0000". Two days after the due date also gives "0000", while five days give "0605": the
  // fixed code "06" and the days in two digits. The four characters fill one field of the detail
  // record, used for protest and for negativation alike.
  if (Data <= 0 || Data <= Vencimento) return "0000";
  const int Dias = DiasEntre(Vencimento, Data);
  return Dias >= 3 ? "06" + ZerosEsquerda(Dias, 2) : "0000";
}

// A species missing from the table makes CodigoDaEspecie return null, and the title then goes out
// as "A", the same letter as "DMI". A new species therefore has to be added here, or it is sent as
// "A" without any error.
std::string LetraDaEspecie(const std::string& Especie) {
  static constexpr TEspecieCnab Letras[] = {{"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"},  {"NS", "E"},
                                            {"RC", "G"},  {"LC", "H"}, {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}};
  const char* Letra = CodigoDaEspecie({Letras}, Especie);
  return Letra ? Letra : "A";
}

// Installment numbers belong to carnê printing. With Carne true, 3 becomes "03"; without it, or
// with zero or a negative number, the two positions stay blank rather than "00".
std::string Parcela(int Valor, bool Carne) {
  return Carne && Valor > 0 ? ZerosEsquerda(Valor, 2) : Brancos(2);
}

}  // namespace

// Strips the punctuation from the printed number, so the remittance and the printed boleto share
// one source. The CNAB 400 records of a title take their bank number from here, and must keep
// doing so to refer to the same title.
std::string TVEZuBancoSicredi::PegaNossoNumeroRemessaSicredi(const TVEZuTitulo& Titulo) {
  return SoDigitos(PegaNossoNumeroImpresso(Titulo));
}

// The title's own number wins, and the document number stands in when it is empty. Padding to 10
// matches the width of the field that repeats this value in the records that follow the detail.
std::string TVEZuBancoSicredi::PegaSeuNumeroSicredi(const TVEZuTitulo& Titulo) {
  return PreencheDireita(Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero, 10);
}

// An absent or non-numeric Modalidade counts as 1 and gives "A"; another number, such as 3, gives
// "C". The emptiness test must come first, because the value is dereferenced right after it.
// MontaDetalheRemessa400 chooses between its two record layouts by this letter.
std::string TVEZuBancoSicredi::PegaTipoCobrancaSicredi() {
  const auto Modalidade = InteiroDoTexto(Cedente().Modalidade);
  return !Modalidade || *Modalidade == 1 ? "A" : "C";
}

// Must be the first record of the file: its sequence number is the literal 1, whereas the later
// records get theirs from Sequencia.
void TVEZuBancoSicredi::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  using enum TFormatoCnab;
  // Each entry is position, length, format and value, with positions counted from 1. The entries
  // must run without gaps: 27 + 5 = 32 starts the next one, and the last, 395 + 6 - 1, ends at
  // 400. Positions before 27 come from InicioCabecalho400. Changing one length means moving the
  // positions after it.
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, InicioCabecalho400(), {
      {27, 5, Numerico, C.CodigoCedente},
      {32, 14, Digitos, C.CNPJCPF()},
      {46, 31, Alfa},
      {77, 3, Alfa, "748"},
      {80, 15, Alfa, "SICREDI"},
      {95, 8, Alfa, FormatDateTime("yyyymmdd", Boleto().Relogio())},
      {103, 8, Alfa},
      {111, 7, Inteiro, NumeroRemessa},
      {118, 273, Alfa},
      {391, 4, Alfa, "2.00"},
      {395, 6, Inteiro, 1},
  }));
}

// Appends the records of one title: the type 1 detail, then, where the title has the data,
// message, informative lines, guarantor, second discount and Pix. Sequencia receives Remessa as it
// stands when a record is built, so each record must be appended before the next one is assembled,
// in file order.
void TVEZuBancoSicredi::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                               TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  const std::string NossoNumero = PegaNossoNumeroRemessaSicredi(Titulo);
  const std::string SeuNumero = PegaSeuNumeroSicredi(Titulo);
  const std::string Comando = PegaComandoRemessa(Titulo.Ocorrencia.Tipo, c400);
  const std::string Cobranca = PegaTipoCobrancaSicredi();
  // Selects the layout for the rest of the method: several fields are filled for "A" and left
  // blank or zero for "C", and the address and the last 60 positions change content.
  const bool Simples = Cobranca == "A";
  const bool Carne = Titulo.TipoImpressao == tiCarne;
  const bool ComPix = !C.PIX.Chave.empty();
  // The record takes just "A" or "B" here, so another code, or an empty one, is written as "A".
  const std::string Mora =
      Titulo.CodigoMora() == "A" || Titulo.CodigoMora() == "B" ? Titulo.CodigoMora() : "A";
  // The conditional applies to the whole "or": "B" needs both the client as issuer and a title not
  // marked for issue by the bank. Either condition failing gives "A".
  const std::string Emissao = C.ResponEmissao != tbCliEmite || Titulo.EmissaoPeloBanco ? "A" : "B";
  // The complementary code accompanies command "31" alone; with other commands the position holds
  // one blank.
  const std::string Complemento =
      Comando == "31" ? PegaCodigoInstrucaoComplementar(Titulo.Ocorrencia.InstrucaoComplementar)
                      : " ";
  const std::string DocumentoAvalista = SoDigitos(A.CNPJCPF);
  const TDateTime Vencimento = Titulo.Vencimento();
  using enum TFormatoCnab;
  // From position 335 on, a simple collection's record keeps the guarantor
  // and the others the payer's city and state.
  const std::string Final =
      Simples ? MontaRegistroCnab(60, {
                    {1, 5, Inteiro, 0},
                    {6, 14, Alfa, DocumentoAvalista},
                    {20, 41, Alfa, RetiraAcentos(A.NomeAvalista)},
                })
              : MontaRegistroCnab(60, {
                    {1, 25, Alfa, RetiraAcentos(S.Cidade)},
                    {26, 2, Alfa, S.UF},
                    {28, 5, Inteiro, 0},
                    {33, 28, Alfa},
                });
  // City and state join the address for a simple collection because Final then holds the guarantor
  // and has no place for them. The commas are written even when a part is empty. The field takes
  // 40 positions, so the city and state come last.
  const std::string Endereco = S.Logradouro + "," + S.Numero + "," + S.Bairro +
                               (Simples ? "," + S.Cidade + "," + S.UF : std::string());
  // The total of installments is passed as 0 when the title has no installment number, so both
  // fields go blank together instead of showing a total alone. The payer's type comes from the
  // digit count: more than 11 digits, as in a 14-digit CNPJ, gives "2", and a CPF or an empty
  // document gives "1".
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(
      400, {
               {1, 1, Alfa, "1"},
               {2, 1, Alfa, Cobranca},
               {3, 1, Alfa, Simples ? "A" : ""},
               {4, 1, Alfa, Carne ? "B" : "A"},
               {5, 1, Alfa},
               {6, 1, Alfa, ComPix ? "H" : ""},
               {7, 10, Alfa},
               {17, 1, Alfa, "A"},
               {18, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto)},
               {19, 1, Alfa, Mora},
               {20, 28, Alfa},
               {48, 9, Numerico, NossoNumero},
               {57, 6, Alfa, Simples ? "" : " B"},
               {63, 8, Alfa, Simples ? FormatDateTime("yyyymmdd", Boleto().Relogio()) : std::string()},
               {71, 1, Alfa, Simples ? Complemento : std::string()},
               {72, 1, Alfa, Titulo.EmissaoPeloBanco ? "S" : "N"},
               {73, 1, Alfa},
               {74, 1, Alfa, Simples ? Emissao : std::string()},
               {75, 2, Alfa, Parcela(Titulo.Parcela, Carne)},
               {77, 2, Alfa, Parcela(Titulo.Parcela > 0 ? Titulo.TotalParcelas : 0, Carne)},
               {79, 4, Alfa},
               {83, 10, Valor, Titulo.ValorDescontoDiaAntecipacao},
               {93, 4, Inteiro, InteiroArredondadoAcima(Titulo.PercentualMulta, 2)},
               {97, 12, Alfa},
               {109, 2, Alfa, Comando},
               {111, 10, Alfa, SeuNumero},
               {121, 6, Data, Vencimento},
               {127, 13, Valor, Titulo.ValorDocumento()},
               {140, 9, Alfa},
               {149, 1, Alfa, LetraDaEspecie(Titulo.EspecieDoc)},
               {150, 1, Alfa, Simples ? (Titulo.Aceite == acSim ? "S" : "N") : ""},
               {151, 6, Data, Titulo.DataProcessamento},
               {157, 4, Alfa, Simples ? CodigoEDias(Vencimento, Titulo.DataProtesto) : std::string()},
               {161, 13, Alfa, FormataValorMoraJuros(Titulo, 13)},
               {174, 6, Alfa, Data6Desde2000(Titulo.DataDesconto)},
               {180, 13, Valor, Titulo.ValorDesconto},
               {193, 4, Alfa, Simples ? CodigoEDias(Vencimento, Titulo.DataNegativacao) : std::string()},
               {197, 9, Inteiro, 0},
               {206, 13, Valor, Simples ? Titulo.ValorAbatimento : Currency()},
               {219, 1, Alfa, SoDigitos(S.CNPJCPF).size() > 11 ? "2" : "1"},
               {220, 1, Alfa, Simples ? "0" : ""},
               {221, 14, Digitos, S.CNPJCPF},
               {235, 40, Alfa, RetiraAcentos(S.NomeSacado)},
               {275, 40, Alfa, RetiraAcentos(Endereco)},
               {315, 11, Inteiro, 0},
               {326, 1, Alfa},
               {327, 8, Alfa, SoDigitos(S.CEP)},
               {335, 60, Alfa, Final},
               {395, 6, Alfa, Sequencia(Remessa)},
           }));

  // A write-off command carries no message record, even when the title has messages.
  if (!Titulo.Mensagem.empty() && Titulo.Ocorrencia.Tipo != toRemessaBaixar) {
    // Indexes past the end give an empty view, so a title with two messages still fills the four
    // fields. The views point into Titulo.Mensagem and are used within this statement, while the
    // title is alive. A fifth message and later ones are not written.
    const auto Linha = [&](size_t I) {
      return I < Titulo.Mensagem.size() ? std::string_view(Titulo.Mensagem[I]) : std::string_view();
    };
    Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
        {1, 1, Alfa, "2"},
        {2, 11, Alfa},
        {13, 9, Numerico, NossoNumero},
        {22, 80, Alfa, Linha(0)},
        {102, 80, Alfa, Linha(1)},
        {182, 80, Alfa, Linha(2)},
        {262, 80, Alfa, Linha(3)},
        {342, 10, Alfa, SeuNumero},
        {352, 43, Alfa},
        {395, 6, Alfa, Sequencia(Remessa)},
    }));
  }

  const std::vector<std::string>& Informativo = Titulo.Informativo;
  // One record takes four lines and the limit of 8 allows two records. Five lines give Primeira =
  // 0 and then 4, the second record holding the fifth line and three empty ones; lines from the
  // ninth on are left out.
  for (size_t Primeira = 0; Primeira < 8 && Primeira < Informativo.size(); Primeira += 4) {
    const auto Linha = [&](size_t I) {
      return I < Informativo.size() ? std::string_view(Informativo[I]) : std::string_view();
    };
    // The line numbers are counted from 1 across both records: 1 to 4 in the first, 5 to 8 in the
    // second, and they are written even beside empty lines. The identifying number depends on the
    // layout: SeuNumero for a simple collection, NossoNumero otherwise. The second record carries
    // "A" whatever the collection type.
    Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
        {1, 2, Alfa, "5E"},
        {3, 5, Numerico, C.CodigoCedente},
        {8, 10, Numerico, Simples ? SeuNumero : NossoNumero},
        {18, 1, Alfa},
        {19, 1, Alfa, Primeira == 0 ? Cobranca : "A"},
        {20, 2, Inteiro, Primeira + 1},
        {22, 80, Alfa, Linha(Primeira)},
        {102, 2, Inteiro, Primeira + 2},
        {104, 80, Alfa, Linha(Primeira + 1)},
        {184, 2, Inteiro, Primeira + 3},
        {186, 80, Alfa, Linha(Primeira + 2)},
        {266, 2, Inteiro, Primeira + 4},
        {268, 80, Alfa, Linha(Primeira + 3)},
        {348, 47, Alfa},
        {395, 6, Alfa, Sequencia(Remessa)},
    }));
  }

  // Trims before testing, so a field holding just spaces counts as empty.
  const auto Preenchido = [](const std::string& Texto) { return !Utf8::Apara(Texto).empty(); };
  // The guarantor record is written complete or not at all: one blank among these six fields drops
  // it. Number, district and complement are not required, so an empty complement leaves the joined
  // address ending in a comma.
  if (Preenchido(A.NomeAvalista) && Preenchido(A.CNPJCPF) && Preenchido(A.Logradouro) &&
      Preenchido(A.CEP) && Preenchido(A.UF) && Preenchido(A.Cidade))
    Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
        {1, 1, Alfa, "6"},
        {2, 15, Numerico, NossoNumero, U' '},
        {17, 10, Alfa, SeuNumero},
        {27, 5, Inteiro, 0},
        {32, 14, Numerico, DocumentoAvalista},
        {46, 41, Alfa, RetiraAcentos(A.NomeAvalista)},
        {87, 45, Alfa,
         RetiraAcentos(A.Logradouro + "," + A.Numero + "," + A.Bairro + "," + A.Complemento)},
        {132, 20, Alfa, RetiraAcentos(A.Cidade)},
        {152, 8, Digitos, A.CEP},
        {160, 2, Alfa, A.UF},
        {162, 233, Alfa},
        {395, 6, Alfa, Sequencia(Remessa)},
    }));

  // Both the value and the date are needed; a second discount with one of them missing produces no
  // record.
  if (Titulo.ValorDesconto2 > Currency(0) && Titulo.DataDesconto2 > 0)
    Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
                                                            {1, 1, Alfa, "7"},
                                                            {2, 15, Numerico, NossoNumero, U' '},
                                                            {17, 10, Alfa, SeuNumero},
                                                            {27, 14, Digitos, S.CNPJCPF},
                                                            {41, 14, Numerico, DocumentoAvalista},
                                                            {55, 6, Alfa, Data6Desde2000(Titulo.DataDesconto2)},
                                                            {61, 13, Valor, Titulo.ValorDesconto2},
                                                            {74, 19, Inteiro, 0},
                                                            {93, 302, Alfa},
                                                            {395, 6, Alfa, Sequencia(Remessa)},
                                                        }));

  // Depends on the beneficiary's Pix key, the same test that puts "H" at position 6 of the detail
  // record, so the two must change together. PegaQrCodePix needs a non-const title, hence the
  // cast; the object passed in should therefore not itself be declared const.
  if (ComPix)
    Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
        {1, 1, Alfa, "8"},
        {2, 15, Alfa, NossoNumero},
        {17, 2, Alfa, " H"},
        {19, 12, Alfa},
        {31, 10, Alfa, SeuNumero},
        {41, 35, Numerico, const_cast<TVEZuTitulo&>(Titulo).PegaQrCodePix().TxId(), U' '},
        {76, 319, Alfa},
        {395, 6, Alfa, Sequencia(Remessa)},
    }));
}

// Call after the titles' records have been appended, because the sequence number is taken from
// Remessa as it then stands.
void TVEZuBancoSicredi::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
      {1, 2, Alfa, "91"},
      {3, 3, Alfa, "748"},
      {6, 5, Numerico, Cedente().CodigoCedente},
      {11, 384, Alfa},
      {395, 6, Alfa, Sequencia(Remessa)},
  }));
}

std::string TVEZuBancoSicredi::MontaNomeArquivoRemessa() {
  const TComponenteBoleto& B = Boleto();
  const std::filesystem::path Pasta(B.DirArqRemessa);
  // A configured name is used as given, without checking whether the file already exists; the
  // search for a free name below applies to generated names.
  if (!B.NomeArqRemessa.empty()) return (Pasta / B.NomeArqRemessa).string();
  const TDateTime Hoje = B.Relogio();
  // October, November and December become one letter, so the month takes a single position and the
  // base name keeps eight: five of code, one of month, two of day. Code 12345 on 7 October gives
  // "12345O07".
  static constexpr const char* Meses[] = {"1", "2", "3", "4", "5", "6",
                                          "7", "8", "9", "O", "N", "D"};
  const int Mes = DecodeDate(Hoje).Mes;
  const std::string Base = PreencheEsquerda(Cedente().CodigoCedente, 5) + Meses[Mes - 1] +
                           FormatDateTime("dd", Hoje);
  // The order is the numbering of the day's files: ".crm" is the first, ".rm2" to ".rm9" follow,
  // and ".rm0" is the tenth. With ".crm" and ".rm2" on disk the result is ".rm3". Nothing is
  // created here, so two calls without writing the file in between return the same name.
  for (const char* Extensao :
       {".crm", ".rm2", ".rm3", ".rm4", ".rm5", ".rm6", ".rm7", ".rm8", ".rm9", ".rm0"}) {
    const std::filesystem::path Caminho = Pasta / (Base + Extensao);
    if (!std::filesystem::exists(Caminho)) return Caminho.string();
  }
  // Reached when the ten names for this day all exist; it stops rather than overwriting one of
  // them.
  throw EVEZuException("Número máximo de 10 arquivos de remessa alcançado");
}

namespace {

std::string TipoInscricao240Sicredi(TVEZuPessoaCedente Tipo) {
  return Tipo == pFisica ? "1" : Tipo == pJuridica ? "2" : "9";
}

// These codes are separate from the CNAB 400 letters, and so is the fallback: an unlisted species
// becomes "99", not the code of "DMI".
std::string CodigoEspecie240Sicredi(const std::string& Especie) {
  static constexpr TEspecieCnab Especies[] = {{"DMI", "03"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"}, {"NP", "12"},
                                              {"NPR", "13"}, {"NS", "16"},  {"RC", "17"}, {"ND", "19"}, {"BP", "32"}};
  const char* Codigo = CodigoDaEspecie({Especies}, Especie);
  return Codigo ? Codigo : "99";
}

// Protest code and days: "1" for a protest after the due date, "8" for a
// negativation three or more days after it, "3" for neither; "9" for the
// negativation commands.
std::string ProtestoNegativacao240(const TVEZuTitulo& Titulo, const std::string& Movimento) {
  const TDateTime Vencimento = Titulo.Vencimento();
  std::string Codigo = "3", Dias = "00";
  // Protest is tested first and wins when both dates are set. It has no three-day minimum: a
  // protest two days after the due date gives "102", while a negativation after two days stays at
  // "300" and after five gives "805".
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    Codigo = "1";
    Dias = ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2);
  } else if (Titulo.DataNegativacao > Vencimento &&
             DiasEntre(Vencimento, Titulo.DataNegativacao) >= 3) {
    Codigo = "8";
    Dias = ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataNegativacao), 2);
  }
  // Comes last because it replaces the code and keeps the days already worked out: "805" becomes
  // "905", and a title with neither date gives "900". The result fills three positions of segment
  // P, one for the code and two for the days.
  if (Movimento == "75" || Movimento == "76") Codigo = "9";
  return Codigo + Dias;
}

// Compares addresses, not contents, so the title must be the very element held in the list. A copy
// would not match and would get 0, the position of the first title, and with it that title's
// segment numbers.
size_t PosicaoNaLista(const TComponenteBoleto& Boleto, const TVEZuTitulo& Titulo) {
  const TListadeBoletos& Lista = Boleto.ListadeBoletos;
  for (size_t I = 0; I < Lista.Quantidade(); ++I)
    if (&Lista.PegaTitulo(I) == &Titulo) return I;
  return 0;
}

}  // namespace

std::string TVEZuBancoSicredi::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuCedente& C = Cedente();
  // Read once, so the date and time in the file header and the date in the batch header come from
  // the same instant.
  const TDateTime Agora = Boleto().Relogio();
  const std::string Inscricao = TipoInscricao240Sicredi(C.TipoInscricao);
  using enum TFormatoCnab;
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(748), {
      {18, 1, Alfa, Inscricao},
      {19, 14, Digitos, C.CNPJCPF()},
      {33, 20, Alfa},
      {53, 5, Digitos, C.Agencia()},
      {58, 1, Alfa},
      {59, 12, Digitos, C.Conta()},
      {71, 1, Alfa, C.ContaDigito, U'0'},
      {72, 1, Alfa, C.DigitoVerificadorAgenciaConta},
      {73, 30, Alfa, C.Nome},
      {103, 30, Alfa, "SICREDI"},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Inteiro, LayoutVersaoArquivo},
      {167, 5, Alfa, "01600"},
      {172, 69, Alfa},
  });
  // Close to the file header but not interchangeable with it: the document takes 15 positions here
  // against 14 there, which shifts the fields from the agency to the name by one.
  const std::string Lote = MontaRegistroCnab(240, InicioCabecalhoLote240(748, LayoutVersaoLote), {
      {18, 1, Alfa, Inscricao},
      {19, 15, Digitos, C.CNPJCPF()},
      {34, 20, Alfa},
      {54, 5, Digitos, C.Agencia()},
      {59, 1, Alfa},
      {60, 12, Digitos, C.Conta()},
      {72, 1, Alfa, C.ContaDigito},
      {73, 1, Alfa, C.DigitoVerificadorAgenciaConta},
      {74, 30, Alfa, C.Nome},
      {104, 80, Alfa},
      {184, 8, Inteiro, NumeroRemessa},
      {192, 8, DataLonga, Agora},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  // File header and batch header come back as one text with a line break between them and none at
  // the end. MontaRodapeRemessa240 relies on this when it counts the two as a single entry.
  return MaiusculasAscii(Arquivo + "\r\n" + Lote);
}

std::string TVEZuBancoSicredi::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  // Checked before anything is built or QtdTitulosLote is changed, so a refused title leaves no
  // trace.
  if (C.ResponEmissao == tbBancoPreEmite)
    throw EVEZuException(
        "O Sicredi não aceita na remessa CNAB 240 títulos pré-emitidos pelo banco: escolha "
        "outro responsável pela emissão no cedente.");
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  const bool ComPix = !C.PIX.Chave.empty();
  // Segments per title: P, Q and R, plus Y when there is a Pix key. The member is kept for
  // MontaRodapeRemessa240, which multiplies by it, so the details must be built before the footer.
  // The key belongs to the beneficiary, not the title, so one figure can serve the whole batch.
  QtdTitulosLote = ComPix ? 4 : 3;
  // Segment numbers come from the title's place in the list, not from a running counter. The third
  // title, at index 2, with Pix has base 8 and segments 9 to 12; without Pix it has base 6 and
  // segments 7 to 9.
  const int Base = static_cast<int>(PosicaoNaLista(Boleto(), Titulo)) * QtdTitulosLote;
  const std::string Movimento = PegaComandoRemessa(Titulo.Ocorrencia.Tipo, c240);
  // Indexed directly by ResponEmissao, so the order must follow that enumeration and its values
  // must stay within 0 to 3. A new value needs an entry here.
  static constexpr const char* Emissoes[] = {"22", "11", "41", "52"};
  using enum TFormatoCnab;

  const std::string P = MontaRegistroCnab(240, InicioSegmento240(748, Base + 1, "P", Movimento), {
      {18, 5, Digitos, C.Agencia()},
      {23, 1, Alfa},
      {24, 12, Digitos, C.Conta()},
      {36, 1, Alfa, C.ContaDigito},
      {37, 1, Alfa},
      {38, 20, Alfa, SoDigitos(PegaNossoNumeroImpresso(Titulo)), U'0'},
      {58, 2, Alfa, "11"},
      {60, 1, Alfa, PegaCodigoDocumentoCedente()},
      {61, 2, Alfa, Emissoes[C.ResponEmissao]},
      {63, 15, Alfa, Titulo.NumeroDocumento},
      {78, 8, DataLonga, Titulo.Vencimento()},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Inteiro, 0},
      {106, 1, Alfa},
      {107, 2, Alfa, CodigoEspecie240Sicredi(Titulo.EspecieDoc)},
      {109, 1, Alfa, Titulo.Aceite == acSim ? "A" : "N"},
      {110, 8, DataLonga, Titulo.DataProcessamento},
      {118, 1, Alfa, PegaCodigoMora(Titulo)},
      {119, 8, Alfa, DataOuZeros(Titulo.DataMoraJuros)},
      {127, 15, Alfa, FormataValorMoraJuros(Titulo, 15)},
      {142, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto)},
      {143, 8, Alfa, FormataDataDesconto(Titulo, "ddmmyyyy")},
      {151, 15, Valor, Titulo.ValorDesconto},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.SeuNumero},
      {221, 3, Alfa, ProtestoNegativacao240(Titulo, Movimento)},
      {224, 1, Alfa, "1"},
      {225, 3, Alfa, "000"},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa},
  });

  std::string Endereco = S.Logradouro;
  // The separator goes in with the number, so an address without one does not end in a comma.
  if (!S.Numero.empty()) Endereco += ", " + S.Numero;
  const std::string Q = MontaRegistroCnab(240, InicioSegmento240(748, Base + 2, "Q", Movimento), {
      {18, 1, Alfa, S.Pessoa == pFisica ? "1" : S.Pessoa == pJuridica ? "2" : "9"},
      {19, 15, Digitos, S.CNPJCPF},
      {34, 40, Alfa, RetiraAcentos(S.NomeSacado)},
      {74, 40, Alfa, Utf8::Apara(Endereco)},
      {114, 15, Alfa, RetiraAcentos(S.Bairro)},
      {129, 8, Digitos, S.CEP},
      {137, 15, Alfa, RetiraAcentos(S.Cidade)},
      {152, 2, Numerico, S.UF, U' '},
      {154, 1, Alfa, A.Pessoa == pFisica ? "1" : A.Pessoa == pJuridica ? "2" : "0"},
      {155, 15, Digitos, A.CNPJCPF},
      {170, 40, Alfa, RetiraAcentos(A.NomeAvalista)},
      {210, 3, Alfa, "000"},
      {213, 28, Alfa},
  });

  // A discount's date is written with its value only.
  const auto DataDoDesconto = [](TDateTime Data, Currency Valor) {
    return Valor != Currency(0) ? DataOuZeros(Data) : Zeros(8);
  };
  // The fine is written as zero unless its percentage is positive, though its date is written
  // independently of that.
  const std::string R = MontaRegistroCnab(240, InicioSegmento240(748, Base + 3, "R", Movimento), {
      {18, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto2)},
      {19, 8, Alfa, DataDoDesconto(Titulo.DataDesconto2, Titulo.ValorDesconto2)},
      {27, 15, Valor, Titulo.ValorDesconto2},
      {42, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto3)},
      {43, 8, Alfa, DataDoDesconto(Titulo.DataDesconto3, Titulo.ValorDesconto3)},
      {51, 15, Valor, Titulo.ValorDesconto3},
      {66, 1, Alfa, "2"},
      {67, 8, Alfa, DataOuZeros(Titulo.DataMulta)},
      {75, 15, Inteiro,
       Titulo.PercentualMulta > Currency(0) ? InteiroArredondadoAcima(Titulo.PercentualMulta, 2) : 0},
      {90, 110, Alfa},
      {200, 29, Inteiro, 0},
      {229, 2, Alfa},
      {231, 1, Alfa, "0"},
      {232, 9, Alfa},
  });

  std::string Texto = P + "\r\n" + Q + "\r\n" + R;
  // Without Pix the three segments are put in capitals. With it the text is returned in its own
  // case, the Pix key and the TxId included.
  if (!ComPix) return MaiusculasAscii(Texto);
  // Segment Y uses the fixed movement "01", not the title's own. Its number, Base + 4, fits
  // because QtdTitulosLote is 4 whenever this line is reached.
  return Texto + "\r\n" + MontaRegistroCnab(240, InicioSegmento240(748, Base + 4, "Y", "01"), {
      {18, 2, Alfa, "04"},
      {20, 62, Alfa},
      {82, 77, Alfa, C.PIX.Chave},
      {159, 35, Alfa, const_cast<TVEZuTitulo&>(Titulo).PegaQrCodePix().TxId()},
      {194, 47, Alfa},
  });
}

std::string TVEZuBancoSicredi::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  // The first entry of Remessa is the pair of headers, and each remaining one is taken as a title
  // with its segments joined. Appending anything else before the footer would distort both totals.
  const int Titulos = static_cast<int>(Remessa.size()) - 1;
  using enum TFormatoCnab;
  // The batch total adds its header and trailer to the segments, and the file total adds the
  // file's own two as well. Ten titles with Pix make 40 segments, so the totals are 42 and 44.
  return MontaRegistroCnab(240, InicioRodapeLote240(748), {
             {18, 6, Inteiro, Titulos * QtdTitulosLote + 2},
             {24, 92, Inteiro, 0},
             {116, 125, Alfa},
         }) +
         "\r\n" + MontaRodapeArquivo240(748, Titulos * QtdTitulosLote + 4);
}
