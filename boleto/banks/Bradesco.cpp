/*
 * Builds what a Bradesco title needs: the slip's free field, the check digit of the nosso número,
 * the CNAB 400 records and the CNAB 240 segments, with two family members that reuse most of it. A
 * 400 title goes through MontaDetalheRemessa400, which takes each record's sequence number from
 * the records already in the remittance; a 240 title goes through MontaDetalheRemessa240, whose
 * segments draw on the lot counter. Both take the command code from one table indexed by
 * occurrence kind. The object keeps state between titles: the remainder in VEZuCalcDigito, a
 * prepared start for the digit and a ready-made account block, each of the last two rebuilt when
 * its key changes. Order of calls therefore matters for digits and sequence numbers alike.
 */
#include "boleto/banks/Bradesco.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/CopiaTexto.h"
#include "platform/base/Texto.h"

namespace {

// A percent written with two implied decimals (5% is 500), as cents are;
// none is zeros.
[[gnu::always_inline]] inline void AcrescentaPercentual(TVEZuRegistroCnab& Registro,
                                                       Currency Percentual, int Largura) {
  if (Percentual == Currency(0))
    Registro.Zeros(0, Largura);
  else
    Registro.Centavos(Percentual, Largura);
}

// The payer's street, number, complement and district, a blank between
// each, left-aligned over blanks.
template <class TCampos>
[[gnu::always_inline]] inline void AcrescentaEndereco(TCampos& Campos, const TVEZuSacado& Sacado, int Largura) {
  Campos.Juntos({&Sacado.Logradouro, &Sacado.Numero, &Sacado.Complemento, &Sacado.Bairro}, Largura);
}

// The values shared by the family. LayoutBradesco is this table as it stands, and MembroDaFamilia
// copies it, so a change here reaches the three layouts defined below.
constexpr LayoutBanco FamiliaBradesco{
    .Numero = 237,
    .Digito = 2,
    .Nome = "BRADESCO",
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 11,
    .LayoutVersaoArquivo = 84,
    .LayoutVersaoLote = 42,
    .ModuloMultiplicadorFinal = 7,
    .IdentificacaoSistema = "MX",
    .DensidadeGravacao = "06250",
    .MontaCampoLivre = [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
      // The nosso número goes in as the title holds it, without padding here, so the free field
      // has its full length only when the number already has 11 digits.
      return CampoLivreBradesco(Banco, Titulo, Titulo.NossoNumero());
    },
    .Cria = CriaLayout<TVEZuBancoBradesco>,
};

// Works on a copy and replaces just the number, the name and the factory; widths, weights,
// versions and the free field stay those of FamiliaBradesco.
constexpr LayoutBanco MembroDaFamilia(int Numero, const char* Nome,
                                      decltype(LayoutBanco::Cria) Cria) {
  LayoutBanco Layout = FamiliaBradesco;
  Layout.Numero = Numero;
  Layout.Nome = Nome;
  Layout.Cria = Cria;
  return Layout;
}

// Remittance commands; a kind without a row is "01".
struct TComandoRemessaBradesco {
  TVEZuTipoOcorrencia Tipo;
  TCodigoCnab<2> Cnab240;
  TCodigoCnab<2> Cnab400;
};

// Lives at namespace scope because CampoComandoBradesco returns it by reference, as it does the
// fields of the table rows.
constexpr TCodigoCnab<2> SemComando("01");

// A "01" in one column marks a kind that has a command of its own in the other layout only:
// toRemessaConcederDesconto is "07" in CNAB 240 but "01" in CNAB 400, and
// toRemessaAlterarValorTitulo is "01" in CNAB 240 but "20" in CNAB 400.
constexpr TComandoRemessaBradesco ComandosBradesco[] = {
    {toRemessaBaixar, "02", "02"},
    {toRemessaConcederAbatimento, "04", "04"},
    {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaConcederDesconto, "07", "01"},
    {toRemessaCancelarDesconto, "08", "01"},
    {toRemessaAlterarVencimento, "06", "06"},
    {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    {toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {toRemessaDispensarJuros, "13", "01"},
    {toRemessaAlterarNomeEnderecoSacado, "31", "01"},
    {toRemessaAlterarNumeroControle, "01", "08"},
    {toRemessaOutrasOcorrencias, "01", "31"},
    {toRemessaAlterarControleParticipante, "01", "07"},
    {toRemessaTransferenciaCarteira, "01", "23"},
    {toRemessaDevTransferenciaCarteira, "01", "24"},
    {toRemessaProtestoFinsFalimentares, "01", "03"},
    {toRemessaAlterarValorTitulo, "01", "20"},
    {toRemessaDispensarCobrancaDeMulta, "15", "01"},
    {toRemessaNegativacaoSemProtesto, "45", "01"},
    {toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
};

// The first row of ComandosBradesco of each remittance kind (0 to 90), -1 for none.
constexpr auto LinhaDoComando = [] {
  // Runs at compile time, so a row whose kind lies beyond toRemessaBoletoHibrido stops the build
  // instead of writing past the array. Row numbers are kept in int8_t, which limits the table to
  // 128 rows.
  std::array<int8_t, toRemessaBoletoHibrido + 1> Linhas{};
  Linhas.fill(-1);
  // Goes from the last row to the first, so that if a kind appeared twice the earlier row would be
  // stored last and win.
  for (size_t I = std::size(ComandosBradesco); I-- > 0;)
    Linhas[ComandosBradesco[I].Tipo] = static_cast<int8_t>(I);
  return Linhas;
}();

// Command codes read back, the same in both layouts; another code is toRemessaRegistrar.
constexpr TComandoRemessa ComandosPorCodigoBradesco[] = {
    {toRemessaBaixar, 2},
    {toRemessaProtestoFinsFalimentares, 3},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaAlterarControleParticipante, 7},
    {toRemessaAlterarNumeroControle, 8},
    {toRemessaProtestar, 9},
    {toRemessaCancelarInstrucaoProtestoBaixa, 18},
    {toRemessaCancelarInstrucaoProtesto, 19},
    {toRemessaTransfCessaoCreditoIDProd10, 22},
    {toRemessaTransferenciaCarteira, 23},
    {toRemessaDevTransferenciaCarteira, 24},
    {toRemessaOutrasOcorrencias, 31},
    {toRemessaAcertarRateioCredito, 68},
    {toRemessaCancelarRateioCredito, 69},
};

}  // namespace

std::string CampoLivreBradesco(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo,
                               const std::string& Onze) {
  return CampoLivreBradesco(Banco, Titulo, Titulo.Carteira(), Onze);
}

// Joins agency, carteira, number, account and a final "0". With a TamanhoAgencia of 4, agency
// "1234", carteira "09", number "00000012345" and account "0012345" give "1234" "09" "00000012345"
// "0012345" "0", 25 characters. An account longer than 7 loses its first characters (of 9, the
// copy starts at 2) and a shorter one is filled on the left. Carteira and Onze are neither padded
// nor cut, so the caller answers for their widths.
std::string CampoLivreBradesco(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo,
                               const std::string& Carteira, const std::string& Onze) {
  const TVEZuCedente& Cedente = Titulo.VEZuBoleto.Cedente;
  const std::string Conta = Cedente.Conta();
  const size_t Tamanho = Utf8::Tamanho(Conta);
  return PreencheEsquerda(SoDigitos(Cedente.Agencia()), Banco.TamanhoAgencia) + Carteira +
         Onze + PreencheEsquerda(Tamanho > 7 ? Utf8::Copia(Conta, Tamanho - 7) : Conta, 7) + "0";
}

// The range test has to come before the lookup, since LinhaDoComando ends at
// toRemessaBoletoHibrido. A kind outside it, or one marked -1, gets "01". Any layout other than
// c240 takes the CNAB 400 column: toRemessaCancelarInstrucaoProtestoBaixa is "10" for c240 and
// "18" otherwise. The reference points to static data and stays valid.
const TCodigoCnab<2>& CampoComandoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo) {
  if (Tipo >= LinhaDoComando.size() || LinhaDoComando[Tipo] < 0) return SemComando;
  const TComandoRemessaBradesco& Comando = ComandosBradesco[LinhaDoComando[Tipo]];
  return Layout == c240 ? Comando.Cnab240 : Comando.Cnab400;
}

std::string_view CodigoComandoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo) {
  return CampoComandoBradesco(Layout, Tipo).Vista();
}

// Reads a table of its own, not ComandosBradesco turned round: codes 22, 68 and 69 are recognised
// here, while their kinds have no row there and are written as "01". A new command may need a row
// in both.
TVEZuTipoOcorrencia ComandoBradescoParaOcorrencia(int Codigo) {
  return TipoDoComando({ComandosPorCodigoBradesco}, Codigo);
}

// With constinit the build fails if a layout ever needs run-time initialisation, so static
// initialisers in other source files can read these tables whatever the order they run in.
constinit const LayoutBanco LayoutBradesco = FamiliaBradesco;
constinit const LayoutBanco LayoutQITechSCD =
    MembroDaFamilia(329, "QI SCD", CriaLayout<TVEZuBancoQITechSCD>);
// Has the same number and name as LayoutBradesco; only the Cria function tells the two apart.
constinit const LayoutBanco LayoutAthenaBradesco =
    MembroDaFamilia(237, "BRADESCO", CriaLayout<TVEZuBancoAthenaBradesco>);

// Only translates the remainder that the latest calculation left in VEZuCalcDigito. Call it right
// after that calculation, because another title's digit overwrites the remainder.
std::string TVEZuBancoBradesco::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoBradesco::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return std::string(1, DigitoNossoNumero(Titulo));
}

// Weighs the carteira followed by the number, with weights running from 2 to 7 from the right. For
// "19" and "00000000002" the sum is 2x2 + 9x7 + 1x2 = 69, the remainder 3 and the digit 11 - 3 =
// 8. For "00000000001" the sum is 67, the remainder 1 and the digit 'P'. The weights are prepared
// on each call because VEZuCalcDigito is shared with other calculations.
char TVEZuBancoBradesco::DigitoNossoNumero(const TVEZuTitulo& Titulo) {
  PreparaDigitoNossoNumero();
  VEZuCalcDigito.Calcula(Titulo.Carteira(), Titulo.NossoNumero());
  return CaractereModulo11ComP(VEZuCalcDigito.Resto);
}

// Tells whether the title carries a number that deserves a check digit. An empty one does not.
// When the bank issues the slip, a full-width number made only of zeros does not either:
// "00000000000" is false, while "00000000015" is true. When someone else issues it, any number
// that is not empty counts, zeros included.
bool TVEZuBancoBradesco::NossoNumeroComDigito(const TVEZuTitulo& Titulo) const {
  const std::string& Nosso = Titulo.NossoNumero();
  if (Nosso.empty()) return false;
  if (Cedente().ResponEmissao != tbBancoEmite) return true;
  // The lower bound of 0 keeps a negative maximum from turning into a huge size_t in the
  // comparison.
  return Nosso.size() != static_cast<size_t>(std::max(TamanhoMaximoNossoNum, 0)) ||
         Nosso.find_first_not_of('0') != std::string::npos;
}

TNossoNumeroRemessa TVEZuBancoBradesco::PegaNossoNumeroRemessa(const TVEZuTitulo& Titulo) {
  if (NossoNumeroComDigito(Titulo)) return {Titulo.NossoNumero(), CalculaDigitoNossoNumero(Titulo)};
  return TVEZuBancoClass::PegaNossoNumeroRemessa(Titulo);
}

// Packs a text of up to 7 bytes into one integer for a fast comparison. "09" gives a Tamanho of 2
// and a mask of 0xFFFF, which drops the six bytes read beyond the text. A text of 8 bytes or more
// is not kept: Tamanho becomes the largest size_t, which no string reaches, so Diferenca reports a
// change each time and the caller rebuilds its data. That limit also keeps the shift below 64
// bits.
void TVEZuBancoBradesco::TTextoCurto::Guarda(const std::string& Texto) {
  Tamanho = Texto.size() < sizeof Bytes ? Texto.size() : ~size_t{0};
  std::memcpy(&Bytes, Texto.data(), sizeof Bytes);
  Mascara = Tamanho < sizeof Bytes ? (uint64_t{1} << (8 * Tamanho)) - 1 : 0;
  Bytes &= Mascara;
}

// The text read in one move of eight bytes, which a string's storage always
// has (its own buffer of sixteen, or a larger one).
[[gnu::always_inline]] inline uint64_t TVEZuBancoBradesco::TTextoCurto::Diferenca(
    const std::string& Texto) const {
  // Stops the build on a standard library whose empty string has less room than the eight-byte
  // read relies on.
  static_assert(std::string().capacity() >= 15);
  uint64_t Lidos;
  std::memcpy(&Lidos, Texto.data(), sizeof Lidos);
  // Zero only when both the size and the masked bytes agree. The size has to take part, since the
  // mask covers just the stored length: with "09" stored, "091" has the same first two bytes.
  return (Texto.size() ^ Tamanho) | ((Lidos & Mascara) ^ Bytes);
}

// VEZuCalcDigito over the carteira followed by the number under the
// layout's weights, prepared again when the carteira or the weights change;
// false when the number is not digits.
[[gnu::always_inline]] inline bool TVEZuBancoBradesco::DigitoDoInicio(const std::string& Carteira,
                                                                  const char* Nosso,
                                                                  char* Copia) {
  // The weights belong to the key as well as the carteira, because the prepared start was computed
  // with them and would give wrong remainders under others. Nosso must point to 11 digits' worth
  // of bytes and Copia must have room for them, which is the length given to PreparaInicio.
  const TDigitoDoInicio& Digito = FDigitoDoInicio;
  if (Digito.Carteira.Diferenca(Carteira) != 0 ||
      Digito.MultiplicadorInicial != ModuloMultiplicadorInicial ||
      Digito.MultiplicadorFinal != ModuloMultiplicadorFinal ||
      Digito.MultiplicadorAtual != ModuloMultiplicadorAtual)
    PreparaDigitoDoInicio(Carteira);
  return VEZuCalcDigito.CalculaCopiandoComInicio(Digito.Inicio, Nosso, Copia);
}

// The key is cleared first and stored last, so that a failure on the way does not leave the old
// carteira matched with a half-replaced start.
[[gnu::noinline]] void TVEZuBancoBradesco::PreparaDigitoDoInicio(const std::string& Carteira) {
  TDigitoDoInicio& Digito = FDigitoDoInicio;
  Digito.Carteira = {};
  PreparaDigitoNossoNumero();
  Digito.Inicio = VEZuCalcDigito.PreparaInicio(Carteira, 11);
  Digito.MultiplicadorInicial = ModuloMultiplicadorInicial;
  Digito.MultiplicadorFinal = ModuloMultiplicadorFinal;
  Digito.MultiplicadorAtual = ModuloMultiplicadorAtual;
  Digito.Carteira.Guarda(Carteira);
}

void TVEZuBancoBradesco::EscreveNossoNumeroRemessa(const TVEZuTitulo& Titulo,
                                                   TVEZuRegistroCnab& Registro) {
  // Most titles: the number's 11 digits and its check digit, weighed and
  // written as one field.
  const std::string& Nosso = Titulo.NossoNumero();
  // Eleven digits copied while they are weighed, then the check digit; there is no terminating
  // zero, hence the explicit length in the view.
  char Campo[12];
  // These tests make NossoNumeroComDigito unnecessary here: a number of 11 characters is not
  // empty, and with an issuer other than the bank that function would return true. A character
  // that is not a digit makes DigitoDoInicio return false and sends the title to the slower path.
  if (Nosso.size() == 11 && Cedente().ResponEmissao != tbBancoEmite &&
      DigitoDoInicio(Titulo.Carteira(), Nosso.data(), Campo)) {
    Campo[11] = CaractereModulo11ComP(VEZuCalcDigito.Resto);
    // Eleven digits, as the block weighed them, and a modulo-11 digit or 'P'.
    Registro.Pronto(std::string_view(Campo, 12));
    return;
  }
  EscreveOutroNossoNumeroRemessa(Titulo, Registro);
}

// Takes the titles the fast path leaves: slips issued by the bank, numbers whose length is not 11
// and numbers with other characters. It must also fill exactly 12 positions, because the caller
// has reserved that many.
[[gnu::noinline]] void TVEZuBancoBradesco::EscreveOutroNossoNumeroRemessa(
    const TVEZuTitulo& Titulo, TVEZuRegistroCnab& Registro) {
  if (!NossoNumeroComDigito(Titulo)) {
    // Zeros, or nothing, in 11 positions and the digit "0".
    Registro.Fixo("000000000000");
    return;
  }
  Registro.Esquerda(Titulo.NossoNumero(), 11);
  const char Digito = DigitoNossoNumero(Titulo);
  // 'P' is the one check character that is not a digit, so it cannot go through the numeric write,
  // where Digito - '0' turns '8' into 8.
  if (Digito == 'P')
    Registro.Fixo("P");
  else
    Registro.Zeros(Digito - '0', 1);
}

// Writes carteira (3), agency (5), account (7) and account digit (1): "09", "1234", "12345" and
// "6" become "0090123400123456". These fields seldom differ from title to title, so the 16
// characters are kept and written again while the key holds.
void TVEZuBancoBradesco::EscreveContaTipo1(const TVEZuTitulo& Titulo,
                                           TVEZuRegistroCnab& Registro) {
  const TVEZuCedente& C = Cedente();
  const TContaTipo1& Conta = FContaTipo1;
  // Agency and account are covered by the beneficiary's identification version; the account digit
  // is read as a plain member, so its text is compared instead. The three differences are joined
  // with | to leave a single branch. Another field in the block would need its own place in this
  // key.
  if (((Conta.VersaoIdentificacao ^ C.VersaoIdentificacao()) | Conta.Carteira.Diferenca(Titulo.Carteira()) |
       Conta.ContaDigito.Diferenca(C.ContaDigito)) != 0)
    PreparaContaTipo1(Titulo);
  // Sixteen characters, however many bytes. Of sixteen bytes, the first
  // fifteen are the numbers' (digits, or a sign); with the digit's byte
  // printable and no lower-case letter, they are ready as they stand.
  if (Conta.Campos.size() == 16 && CaractereFixo(Conta.Campos[15]))
    Registro.Pronto(std::string_view(Conta.Campos.data(), 16));
  else
    Registro.Esquerda(Conta.Campos, 16);
}

// Drops the key and the old characters before building and stores the new key at the end, so an
// interrupted build is not taken for a finished one. The inner block ends the writer before the
// text is used.
[[gnu::noinline]] void TVEZuBancoBradesco::PreparaContaTipo1(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  TContaTipo1& Conta = FContaTipo1;
  Conta.Carteira = {};
  Conta.Campos.clear();
  {
    TVEZuRegistroCnab Campos(Conta.Campos, TVEZuRegistroCnab::Utf8, 16);
    Campos.Zeros(NumeroOuZero(Titulo.Carteira()), 3);
    Campos.Zeros(NumeroDosDigitos(C.Agencia()), 5);
    Campos.Zeros(NumeroDosDigitos(C.Conta()), 7);
    Campos.Esquerda(Utf8::ParteAparada(C.ContaDigito), 1);
  }
  Conta.VersaoIdentificacao = C.VersaoIdentificacao();
  Conta.ContaDigito.Guarda(C.ContaDigito);
  Conta.Carteira.Guarda(Titulo.Carteira());
}

// For carteira "19" and number "00000000002" this gives "19/00000000002-8".
std::string TVEZuBancoBradesco::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

// Segment P calls this method directly, whereas the type-1 record asks CodigoEspecieDaTabela first
// and falls back on CodigoEspecieDoc; a change to the code has to be checked in both layouts.
std::string TVEZuBancoBradesco::PegaCodigoEspecieDoc(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::PegaCodigoEspecieDoc(Titulo);
}

std::string TVEZuBancoBradesco::PegaTipoInscricaoSacado(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::PegaTipoInscricaoSacado(Titulo);
}

std::string TVEZuBancoBradesco::PegaCodigoEmissaoBoleto(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::PegaCodigoEmissaoBoleto(Titulo);
}

std::string TVEZuBancoBradesco::MontaInstrucoes400(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::MontaInstrucoes400(Titulo);
}

// The type-1 record writes this in 4 positions with two implied decimals, so 2% goes out as 0200.
Currency TVEZuBancoBradesco::PegaPercentualMulta(const TVEZuTitulo& Titulo) {
  return PercentualMultaABNT(Titulo, 2);
}

// Gives the record as a string for a caller that reuses parts of it, as TVEZuBancoAthenaBradesco
// does; MontaDetalheRemessa400 writes straight into the remittance instead. The block ends the
// writer before the string is returned.
std::string TVEZuBancoBradesco::MontaRegistroTipo1(const TVEZuTitulo& Titulo,
                                                   TVEZuRemessa Remessa) {
  std::string Registro = Remessa.NovaEntrada();
  {
    TVEZuRegistroCnab Campos(Registro, TVEZuRegistroCnab::Utf8, TamanhoRegistroTipo1);
    EscreveRegistroTipo1(Titulo, Remessa, Campos);
  }
  return Registro;
}

// The fields have no explicit positions: each starts where the previous one ended, so changing a
// width shifts everything after it. The widths add up to 400, with the account block at 22, the
// nosso número at 71, the command at 109, the due date at 121 and the sequence number at 395. The
// width given to PeloRegistro must equal what its function writes.
void TVEZuBancoBradesco::EscreveRegistroTipo1(const TVEZuTitulo& Titulo, TVEZuRemessa Remessa,
                                              TVEZuRegistroCnab& Registro) {
  const TVEZuSacado& Sacado = Titulo.Sacado;
  static const TDateTime Ano2000 = EncodeDate(2000, 1, 1);
  // An unset date is far earlier than 2000 and is sent as zeros. The test governs the date only;
  // the discount value is written either way.
  const bool DescontoValido = Titulo.DataDesconto >= Ano2000;
  // The record's room made once; the fields that other functions write
  // through the record take the positions given with them.
  TTrechoCnab Campos(Registro, TamanhoRegistroTipo1);
  Campos.Fixo("100000000000000000000");
  Campos.PeloRegistro(16, [&](TVEZuRegistroCnab& R) { EscreveContaTipo1(Titulo, R); });
  Campos.Direita(Titulo.SeuNumero, 25);
  Campos.Fixo(Titulo.PercentualMulta > Currency(0) ? TCampoFixo("0002") : TCampoFixo("0000"));
  Campos.PeloRegistro(4 + 12, [&](TVEZuRegistroCnab& R) {
    AcrescentaPercentual(R, PegaPercentualMulta(Titulo), 4);
    EscreveNossoNumeroRemessa(Titulo, R);
  });
  Campos.Centavos(Titulo.ValorDescontoDiaAntecipacao, 10);
  Campos.Fixo(CodigoEmissaoBoleto(Titulo));
  Campos.Fixo("            2  ");
  // Looked up once and used twice: as the command field and as an argument of
  // EscreveInstrucoes400, which fills positions 157 to 160.
  const TCodigoCnab<2>& Comando =
      CampoComandoBradesco(Boleto().LayoutRemessa, Titulo.Ocorrencia.Tipo);
  Campos.Fixo(Comando);
  Campos.Direita(Titulo.NumeroDocumento, 10);
  Campos.Data(Titulo.Vencimento());
  Campos.Centavos(Titulo.ValorDocumento(), 13);
  Campos.Fixo("00000000");
  if (const TCodigoCnab<2>* Especie = CodigoEspecieDaTabela(Titulo))
    Campos.Fixo(*Especie);
  else
    Campos.Direita(CodigoEspecieDoc(Titulo), 2);
  Campos.Fixo("N");
  Campos.Data(Titulo.DataDocumento);
  Campos.PeloRegistro(4, [&](TVEZuRegistroCnab& R) {
    EscreveInstrucoes400(Titulo, Comando.Vista(), R);
  });
  Campos.Centavos(Titulo.ValorMoraJuros, 13);
  if (DescontoValido)
    Campos.Data(Titulo.DataDesconto);
  else
    Campos.Fixo("000000");
  Campos.Centavos(Titulo.ValorDesconto, 13);
  Campos.Centavos(Titulo.ValorIOF, 13);
  Campos.Centavos(Titulo.ValorAbatimento, 13);
  Campos.Fixo(CodigoTipoInscricaoSacado(Titulo));
  Campos.Digitos(Sacado.CNPJCPF, 14);
  Campos.Direita(Sacado.NomeSacado, 40);
  AcrescentaEndereco(Campos, Sacado, 40);
  Campos.Direita(Sacado.Mensagem, 12);
  Campos.Digitos(Sacado.CEP, 8);
  Campos.Direita(Titulo.Mensagem.empty() ? std::string_view() : Titulo.Mensagem[0], 60);
  // The records already in the remittance plus one: after a header alone, the first title gets
  // 000002.
  Campos.Zeros(static_cast<int64_t>(Remessa.size()) + 1, 6);
  // Optional tail at positions 401 to 444; without an NF-e the record ends at 400.
  if (!Titulo.ListaDadosNFe.empty()) Campos.Esquerda(Titulo.ListaDadosNFe.front().ChaveNFe, 44);
}

// Carries the messages after the first, which the type-1 record already holds in its last 60 text
// positions, so fewer than two messages give an empty string and no record. Sequencia is the count
// of records before this one, and 1 is added in the last field. The list gives explicit positions:
// each start plus its width must meet the next start, as 328 + 13 = 341.
std::string TVEZuBancoBradesco::MontaRegistroMensagem400(const TVEZuTitulo& Titulo, int Sequencia) {
  const std::vector<std::string>& Mensagem = Titulo.Mensagem;
  if (Mensagem.size() < 2) return {};
  const TVEZuCedente& C = Cedente();
  const auto DataOuZeros6 = [](TDateTime Data) {
    return Data > 0 ? FormatDateTime("ddmmyy", Data) : Zeros(6);
  };
  using enum TFormatoCnab;
  return MontaRegistroCnab(400, InicioMensagem400(Mensagem), {
      {322, 6, Alfa, DataOuZeros6(Titulo.DataDesconto2)},
      {328, 13, Valor, Titulo.ValorDesconto2},
      {341, 6, Alfa, DataOuZeros6(Titulo.DataDesconto3)},
      {347, 13, Valor, Titulo.ValorDesconto3},
      {360, 7, Alfa},
      {367, 3, Inteiro, NumeroOuZero(Titulo.Carteira())},
      {370, 5, Inteiro, NumeroDosDigitos(C.Agencia())},
      {375, 7, Inteiro, NumeroDosDigitos(C.Conta())},
      {382, 1, Alfa, C.ContaDigito},
      {383, 12, Alfa, NossoNumeroRemessa(Titulo)},
      {395, 6, Inteiro, Sequencia + 1},
  });
}

// Uses the same writer as the type-1 record, so the message and type-7 records repeat the 12
// characters that identify their title.
std::string TVEZuBancoBradesco::NossoNumeroRemessa(const TVEZuTitulo& Titulo) {
  std::string Campo;
  {
    TVEZuRegistroCnab Registro(Campo, TVEZuRegistroCnab::Utf8, 12);
    EscreveNossoNumeroRemessa(Titulo, Registro);
  }
  return Campo;
}

// Holds the guarantor's address, the street, number and district sharing 45 positions. Its
// sequence number comes from the size of the remittance at the time of the call, so the title's
// earlier records must already have been added.
std::string TVEZuBancoBradesco::MontaRegistroTipo7(const TVEZuTitulo& Titulo,
                                                   TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacadoAvalista& Avalista = Titulo.Sacado.SacadoAvalista;
  using enum TFormatoCnab;
  return MontaRegistroCnab(400, {
      {1, 1, Alfa, "7"},
      {2, 45, Alfa, Utf8::Apara(Avalista.Logradouro + " " + Avalista.Numero + " " + Avalista.Bairro)},
      {47, 8, Alfa, SoDigitos(Avalista.CEP), U'0'},
      {55, 20, Alfa, Avalista.Cidade},
      {75, 2, Alfa, Avalista.UF},
      {77, 290, Alfa},
      {367, 3, Numerico, Titulo.Carteira()},
      {370, 5, Digitos, C.Agencia()},
      {375, 7, Numerico, C.Conta()},
      {382, 1, Numerico, C.ContaDigito, U' '},
      {383, 12, Alfa, NossoNumeroRemessa(Titulo)},
      {395, 6, Inteiro, Remessa.size() + 1},
  });
}

// Adds the title's records in order: type 1, the message record if there is a second message, and
// type 7 if the guarantor has a name. Each one must be added before the next is built, because the
// numbering reads Remessa.size(): after a header alone they are 2, 3 and 4.
void TVEZuBancoBradesco::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                TVEZuRemessa Remessa) {
  Titulo.AntecipaLeituraDaRemessa();
  Remessa.AcrescentaRegistroMaiusculas(TamanhoRegistroTipo1, [&](TVEZuRegistroCnab& Registro) {
    EscreveRegistroTipo1(Titulo, Remessa, Registro);
  });
  if (Titulo.Mensagem.size() > 1)
    Remessa.AcrescentaMaiusculas(MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size())));
  if (!Titulo.Sacado.SacadoAvalista.NomeAvalista.empty())
    Remessa.AcrescentaMaiusculas(MontaRegistroTipo7(Titulo, Remessa));
}

std::array<TCampoCnab, 7> TVEZuBancoBradesco::InicioSegmento(const char* Segmento,
                                                              const TVEZuTitulo& Titulo) {
  // Each call uses up a number in the lot, so it has to be made once per segment actually written;
  // an extra call would leave a gap in the sequence.
  ++QtdRegistrosLote;
  return InicioSegmento240(Numero, QtdRegistrosLote, Segmento,
                           CodigoComandoBradesco(Boleto().LayoutRemessa, Titulo.Ocorrencia.Tipo));
}

// A free function that receives the bank, so another bank can produce the same segment while its
// own overrides supply the digit, kind, interest and discount codes. Inicio fills positions 1 to
// 17, and the fields here start at 18.
std::string SegmentoPBradesco(TVEZuBancoClass& Banco, const TVEZuCedente& C,
                              const TVEZuTitulo& Titulo, std::span<const TCampoCnab> Inicio) {
  const TDateTime Vencimento = Titulo.Vencimento();
  // Needs both the date and a positive number of days; otherwise the segment says "3" with 0 days.
  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0;
  // Only a write-off date after the due date counts: 15 days later gives code "1" and 015, and a
  // date on or before the due date gives "2" and 000.
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const std::string Responsavel = Banco.PegaCodigoResponsavelEmissao();
  const auto Positivo = [](Currency Valor) { return Valor > Currency(0) ? Valor : Currency(); };
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, Inicio, {
      {18, 5, Digitos, C.Agencia()},
      {23, 1, Alfa, C.AgenciaDigito, U'0'},
      {24, 12, Numerico, C.Conta()},
      {36, 1, Numerico, C.ContaDigito},
      {37, 1, Alfa},
      {38, 3, Numerico, Titulo.Carteira()},
      {41, 5, Inteiro, 0},
      {46, 11, Numerico, Titulo.NossoNumero()},
      {57, 1, Numerico, Banco.CalculaDigitoNossoNumero(Titulo)},
      {58, 1, Alfa, Banco.PegaCodigoCaracteristicaTitulo(Titulo)},
      {59, 2, Alfa, "11"},
      {61, 1, Alfa, Responsavel},
      {62, 1, Alfa, Responsavel},
      {63, 15, Alfa, Titulo.NumeroDocumento},
      {78, 8, DataLonga, Vencimento},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 6, Inteiro, 0},
      {107, 2, Alfa, Banco.PegaCodigoEspecieDoc(Titulo)},
      {109, 1, Alfa, Banco.PegaAceiteAN(Titulo)},
      {110, 8, DataLonga, Titulo.DataDocumento},
      {118, 1, Alfa, Banco.PegaCodigoMora(Titulo)},
      {119, 8, Alfa, Banco.FormataDataMora(Titulo, "ddmmyyyy")},
      {127, 15, Valor, Positivo(Titulo.ValorMoraJuros)},
      {142, 1, Alfa, Banco.PegaCodigoDesconto(Titulo)},
      {143, 8, Alfa, Banco.FormataDataDesconto(Titulo, "ddmmyyyy")},
      {151, 15, Valor, Positivo(Titulo.ValorDesconto)},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero},
      {221, 1, Alfa, Protesto ? Banco.PegaCodigoTipoDiasProtesto(Titulo) : "3"},
      {222, 2, Inteiro, Protesto ? Titulo.DiasDeProtesto : 0},
      {224, 1, Alfa, Baixa ? "1" : "2"},
      {225, 3, Inteiro, Baixa ? DiasEntre(Vencimento, Titulo.DataBaixa) : 0},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa},
  });
}

std::string TVEZuBancoBradesco::MontaSegmentoP(const TVEZuTitulo& Titulo) {
  return SegmentoPBradesco(*this, Cedente(), Titulo, InicioSegmento("P", Titulo));
}

std::string TVEZuBancoBradesco::MontaSegmentoQ(const TVEZuTitulo& Titulo) {
  const auto Inicio = InicioSegmento("Q", Titulo);
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  // Kept in a local because both halves of the postal code are views into it. "01310-100" becomes
  // "01310100", split into its first five digits, "01310", and its last three, "100"; with three
  // digits or fewer the suffix is the whole text.
  const std::string Cep = SoDigitos(Sacado.CEP);
  const std::string_view Sufixo =
      Cep.size() > 3 ? std::string_view(Cep).substr(Cep.size() - 3) : std::string_view(Cep);
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, Inicio, {
      {18, 1, Alfa, Sacado.Pessoa == pJuridica ? "2" : "1"},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, Sacado.NomeSacado},
      {74, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento + " " +
                         Sacado.Bairro},
      {114, 15, Alfa, Sacado.Bairro},
      {129, 5, Numerico, std::string_view(Cep).substr(0, 5)},
      {134, 3, Alfa, Sufixo},
      {137, 15, Alfa, Sacado.Cidade},
      {152, 2, Alfa, Sacado.UF},
      {154, 1, Alfa, "0"},
      {155, 15, Digitos, Avalista.CNPJCPF},
      {170, 40, Alfa, Avalista.NomeAvalista},
      {210, 3, Alfa, "000"},
      {213, 28, Alfa},
  });
}

// Carries the second and third discounts and the fine. A discount whose type is
// tdNaoConcederDesconto goes out with a zero date and value, even if the title still holds some.
// The value field at 75 receives the fine's percentage, not an amount in money.
std::string TVEZuBancoBradesco::MontaSegmentoR(const TVEZuTitulo& Titulo) {
  const auto Inicio = InicioSegmento("R", Titulo);
  const bool Concede2 = Titulo.TipoDesconto2 != tdNaoConcederDesconto;
  const bool Concede3 = Titulo.TipoDesconto3 != tdNaoConcederDesconto;
  const auto Concedido = [](bool Concede, Currency V) {
    return Concede && V > Currency(0) ? V : Currency();
  };
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, Inicio, {
      {18, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto2)},
      {19, 8, Alfa, Concede2 ? DataOuZeros(Titulo.DataDesconto2) : Zeros(8)},
      {27, 15, Valor, Concedido(Concede2, Titulo.ValorDesconto2)},
      {42, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto3)},
      {43, 8, Alfa, Concede3 ? DataOuZeros(Titulo.DataDesconto3) : Zeros(8)},
      {51, 15, Valor, Concedido(Concede3, Titulo.ValorDesconto3)},
      {66, 1, Alfa, PegaCodigoMulta(Titulo)},
      {67, 8, Alfa, FormataDataMulta(Titulo, "ddmmyyyy")},
      {75, 15, Valor,
       Titulo.PercentualMulta > Currency(0) ? Titulo.PercentualMulta : Currency()},
      {90, 38, Alfa},
      {128, 8, Inteiro, 0},
      {136, 64, Alfa},
      {200, 16, Inteiro, 0},
      {216, 1, Alfa},
      {217, 12, Inteiro, 0},
      {229, 3, Alfa, "  3"},
      {232, 9, Alfa},
  });
}

std::string TVEZuBancoBradesco::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  // One segment after the other: each takes the next sequence number.
  std::string Segmentos = MontaSegmentoP(Titulo);
  Segmentos += "\r\n" + MontaSegmentoQ(Titulo);
  // Segment R is left out when it would have nothing to say, so a title takes two or three numbers
  // of the lot. Separate statements keep the numbering right: operands of one + expression may be
  // evaluated in any order, and each call advances the counter.
  if (Titulo.TipoDesconto2 != tdNaoConcederDesconto ||
      Titulo.TipoDesconto3 != tdNaoConcederDesconto || Titulo.PercentualMulta > Currency(0))
    Segmentos += "\r\n" + MontaSegmentoR(Titulo);
  return Segmentos;
}

// The address takes positions 29 to 105 and the transaction identifier 106 to 140. Both are needed
// to build the QR code; if either is blank the title is left as it was.
void TVEZuBancoBradesco::LeRegistroTipo4Retorno400(TVEZuTitulo& Titulo, const std::string& Linha) {
  const std::string Url = Utf8::Apara(CampoDaLinha(Linha, 29, 77));
  const std::string TxId = Utf8::Apara(CampoDaLinha(Linha, 106, 35));
  // A title registered without a PIX code has nothing here.
  if (Url.empty() || TxId.empty()) return;
  Titulo.PegaQrCodePix().MontaQrCodeDinamico(Url, TxId, Titulo);
}

TVEZuTipoOcorrencia TVEZuBancoBradesco::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return ComandoBradescoParaOcorrencia(Codigo);
}

std::string TVEZuBancoBradesco::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return std::string(CodigoComandoBradesco(Boleto().LayoutRemessa, Tipo));
}

std::string TVEZuBancoQITechSCD::PegaLocalPagamento() {
  return "Pagável preferencialmente na QI SCD";
}

void TVEZuBancoAthenaBradesco::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                        TVEZuRemessa Remessa) {
  Remessa.push_back(
      MontaLinhaCabecalho400(NumeroRemessa, "000", "ATHENABANCO", Boleto().Relogio()));
}

// Writes a single record of 444 positions per title, with no message or type-7 record. Positions
// 21 to 37, where Bradesco's record has the carteira, agency and account, are zeros; 38 to 400 are
// copied (38 + 363 = 401), sequence number included. The copy stops before any key already at 401,
// which is then written from the title.
void TVEZuBancoAthenaBradesco::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                      TVEZuRemessa Remessa) {
  // Bradesco's type-1 record with no fine nor nosso número fields, and
  // always the NF-e key.
  const std::string Tipo1 = MontaRegistroTipo1(Titulo, Remessa);
  const std::string ChaveNFe =
      Titulo.ListaDadosNFe.empty() ? std::string() : Titulo.ListaDadosNFe.front().ChaveNFe;
  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(444, {
      {1, 20, Alfa, Trecho(Tipo1, 1, 20)},
      {21, 17, Inteiro, 0},
      {38, 363, Alfa, Trecho(Tipo1, 38, 363)},
      {401, 44, Numerico, ChaveNFe},
  }));
}
