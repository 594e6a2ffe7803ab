/*
 * Turns a title into the bank's remittance records, CNAB 400 or CNAB 240, leaning on the shared
 * Bradesco functions for the free field, command codes, motive texts and segment P. In CNAB 400 a
 * title gives one to three records, appended one at a time because their sequence numbers come
 * from the remittance's current size. In CNAB 240 it gives three segments as one text, numbered
 * from the title's place in the list instead. Both ways take the command from the same conversion.
 */
#include "boleto/banks/MoneyPlus.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/EstiloBradesco.h"
#include "platform/base/Texto.h"

namespace {

std::string EnderecoMoneyPlus(const TVEZuSacado& Sacado) {
  // The spaces are put in even when a part is empty: "Rua A", "10" and no complement give "Rua A
  // 10 ". Both callers place the result in a field of 40.
  return Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento;
}

}  // namespace

// File version 84 is only the starting value. The CNAB 400 methods compare the bank's
// LayoutVersaoArquivo with 2, so these records take the other branch until it is set to 2.
constinit const LayoutBanco LayoutMoneyPlus{
    .Numero = 274,
    .Digito = 7,
    .Nome = "MONEYPLUS",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 11,
    .LayoutVersaoArquivo = 84,
    .LayoutVersaoLote = 42,
    .ModuloMultiplicadorInicial = 2,
    .ModuloMultiplicadorFinal = 7,
    .DigitoNossoNumeroComP = true,
    .IdentificacaoSistema = "MX",
    .DensidadeGravacao = "06250",
    .MontaCampoLivre =
        [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
          // The lambda captures nothing and gets bank and title as arguments, so the layout can
          // stay a constant shared by all instances.
          return CampoLivreBradesco(Banco, Titulo, Titulo.NossoNumero());
        },
    .Cria = CriaLayout<TVEZuBancoBradescoMoneyPlus>,
};

std::string TVEZuBancoBradescoMoneyPlus::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                                int CodigoMotivo) {
  return DescreveMotivoBradesco(vmCompleta, Tipo, CodigoMotivo);
}

TVEZuTipoOcorrencia TVEZuBancoBradescoMoneyPlus::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  // Takes no account of the remittance layout, unlike the conversion the other way.
  return ComandoBradescoParaOcorrencia(Codigo);
}

std::string TVEZuBancoBradescoMoneyPlus::ConverteOcorrenciaRemessaParaCodigo(
    TVEZuTipoOcorrencia Tipo) {
  // The code depends on the component's LayoutRemessa at the moment of the call, so the layout
  // must be set before records are built.
  return std::string(CodigoComandoBradesco(Boleto().LayoutRemessa, Tipo));
}

Currency TVEZuBancoBradescoMoneyPlus::CalculaPercentualMulta(const TVEZuTitulo& Titulo) {
  // Two decimals, matching the scale at which the type-1 record writes the fine.
  return PercentualMultaABNT(Titulo, 2);
}

std::string TVEZuBancoBradescoMoneyPlus::MontaRegistroTipo1(
    const TVEZuTitulo& Titulo, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  // Number and digit come from one call, so the two fields at 71 and 82 belong together; the
  // type-7 record takes its digit from the same method.
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  // Version 2 changes five fields: it writes the bank number at 63 and " 01" at 106, and leaves
  // the emission code at 93, the instructions at 157 and the message at 335 blank.
  const bool Versao2 = LayoutVersaoArquivo == 2;
  // A fine of 2% becomes 200, written as "0200" in the four digits at 67.
  const int64_t Multa = InteiroArredondado(CalculaPercentualMulta(Titulo), 2);
  using enum TFormatoCnab;
  // The message at 335 is read only after the list is known not to be empty, as indexing an empty
  // one is undefined. The sequence number is one more than the records already in the remittance,
  // so the text has to be appended before the next record is built.
  return MontaRegistroCnab(400,
                           {
                               {1, 1, Alfa, "1"},
                               {2, 19, Inteiro, 0},
                               {21, 1, Alfa, "0"},
                               {22, 3, Inteiro, NumeroOuZero(Utf8::Apara(Titulo.Carteira()))},
                               {25, 5, Inteiro, NumeroDosDigitos(C.Agencia())},
                               {30, 7, Inteiro, NumeroDosDigitos(C.Conta())},
                               {37, 1, Numerico, Utf8::Apara(C.ContaDigito)},
                               {38, 15, Alfa, Titulo.SeuNumero},
                               {53, 10, Alfa},
                               {63, 3, Inteiro, Versao2 ? Numero : 0},
                               {66, 1, Alfa, Titulo.PercentualMulta > Currency(0) ? "2" : "0"},
                               {67, 4, Inteiro, Multa},
                               {71, 11, Numerico, Nosso.NossoNumero},
                               {82, 1, Numerico, Nosso.Digito},
                               {83, 10, Valor, Titulo.ValorDescontoDiaAntecipacao},
                               {93, 1, Alfa, Versao2 ? "" : PegaCodigoEmissaoBoleto(Titulo)},
                               {94, 1, Alfa},
                               {95, 10, Alfa},
                               {105, 1, Alfa},
                               {106, 3, Alfa, Versao2 ? " 01" : "2  "},
                               {109, 2, Numerico, ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo)},
                               {111, 10, Alfa, Titulo.NumeroDocumento},
                               {121, 6, Data, Titulo.Vencimento()},
                               {127, 13, Valor, Titulo.ValorDocumento()},
                               {140, 8, Inteiro, 0},
                               {148, 2, Alfa, PegaCodigoEspecieDoc(Titulo)},
                               {150, 1, Alfa, "N"},
                               {151, 6, Data, Titulo.DataDocumento},
                               {157, 4, Alfa, Versao2 ? "" : MontaInstrucoes400(Titulo)},
                               {161, 13, Valor, Titulo.ValorMoraJuros},
                               {174, 6, Alfa, Data6Desde2000(Titulo.DataDesconto)},
                               {180, 13, Valor, Titulo.ValorDesconto},
                               {193, 13, Valor, Titulo.ValorIOF},
                               {206, 13, Valor, Titulo.ValorAbatimento},
                               {219, 2, Alfa, PegaTipoInscricaoSacado(Titulo)},
                               {221, 14, Digitos, Sacado.CNPJCPF},
                               {235, 40, Alfa, Sacado.NomeSacado},
                               {275, 40, Alfa, EnderecoMoneyPlus(Sacado)},
                               {315, 12, Alfa, Sacado.Mensagem},
                               {327, 8, Digitos, Sacado.CEP},
                               {335, 60, Alfa, Versao2 || Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem[0]},
                               {395, 6, Inteiro, Remessa.size() + 1},
                           });
}

std::string TVEZuBancoBradescoMoneyPlus::MontaRegistroTipo7(
    const TVEZuTitulo& Titulo, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacadoAvalista& Avalista = Titulo.Sacado.SacadoAvalista;
  using enum TFormatoCnab;
  // Describes the guarantor, then repeats the carteira, account and nosso número of the title it
  // belongs to. The name is not among the fields; it only decides, in MontaDetalheRemessa400,
  // whether the record exists.
  return MontaRegistroCnab(400, {
      {1, 1, Alfa, "7"},
      {2, 45, Alfa, Avalista.Logradouro},
      {47, 8, Digitos, Avalista.CEP},
      {55, 20, Alfa, Avalista.Cidade},
      {75, 2, Alfa, Avalista.UF},
      {77, 290, Alfa},
      {367, 3, Numerico, Titulo.Carteira()},
      {370, 5, Digitos, C.Agencia()},
      {375, 7, Numerico, C.Conta()},
      {382, 1, Numerico, C.ContaDigito},
      {383, 11, Numerico, Titulo.NossoNumero()},
      {394, 1, Numerico, PegaNossoNumeroRemessa(Titulo).Digito},
      {395, 6, Inteiro, Remessa.size() + 1},
  });
}

void TVEZuBancoBradescoMoneyPlus::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                         TVEZuRemessa Remessa) {
  // Each record is appended before the next is built. If the type-1 record is number 2, a message
  // record follows as 3 and the type-7 record is 4; without a message the type-7 record is 3.
  Remessa.AcrescentaMaiusculas(MontaRegistroTipo1(Titulo, Remessa));
  // The size passed here already counts the type-1 record just added.
  const std::string Mensagem = MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size()));
  // An empty text means that the title has no message record; appending it would put a blank line
  // in the file and shift the numbering.
  if (!Mensagem.empty()) Remessa.AcrescentaMaiusculas(Mensagem);
  if (LayoutVersaoArquivo == 2 && !Titulo.Sacado.SacadoAvalista.NomeAvalista.empty())
    Remessa.AcrescentaMaiusculas(MontaRegistroTipo7(Titulo, Remessa));
}

std::string TVEZuBancoBradescoMoneyPlus::MontaSegmentoP(const TVEZuTitulo& Titulo,
                                                        std::span<const TCampoCnab> Inicio) {
  // The bank object itself is passed along, so the shared function can work with this bank's own
  // settings and overrides.
  return SegmentoPBradesco(*this, Cedente(), Titulo, Inicio);
}

std::string TVEZuBancoBradescoMoneyPlus::MontaSegmentoQ(const TVEZuTitulo& Titulo,
                                                        std::span<const TCampoCnab> Inicio) {
  const TVEZuSacado& Sacado = Titulo.Sacado;
  // Reduced to digits first, so that a hyphen does not shift the two cuts: "01310-100" gives
  // "01310" and "100".
  const std::string Cep = SoDigitos(Sacado.CEP);
  using enum TFormatoCnab;
  // Fields start at 18 because Inicio brings the first 17 positions. The suffix of the postal code
  // tests the length before subtracting 3: with fewer digits the unsigned result would wrap and
  // substr would throw. The prefix needs no test, as substr from 0 accepts a short text.
  return MontaRegistroCnab(240, Inicio, {
      {18, 1, Alfa, Sacado.Pessoa == pJuridica ? "2" : "1"},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, Sacado.NomeSacado},
      {74, 40, Alfa, EnderecoMoneyPlus(Sacado)},
      {114, 15, Alfa, Sacado.Bairro},
      {129, 5, Numerico, Cep.substr(0, 5)},
      {134, 3, Alfa, Cep.size() > 3 ? Cep.substr(Cep.size() - 3) : Cep},
      {137, 15, Alfa, Sacado.Cidade},
      {152, 2, Alfa, Sacado.UF},
      {154, 1, Alfa, "0"},
      {155, 15, Inteiro, 0},
      {170, 40, Alfa},
      {210, 3, Alfa, "000"},
      {213, 28, Alfa},
  });
}

std::string TVEZuBancoBradescoMoneyPlus::MontaSegmentoR(const TVEZuTitulo& Titulo,
                                                        std::span<const TCampoCnab> Inicio) {
  const int64_t Multa = InteiroArredondado(Titulo.PercentualMulta, 2);
  using enum TFormatoCnab;
  // Only the fine is filled in from the title; the other amounts and dates are constant zeros. Its
  // code and date come from shared helpers, and a percentage of zero or less writes 0.
  return MontaRegistroCnab(240, Inicio, {
      {18, 1, Alfa, "0"},
      {19, 8, Inteiro, 0},
      {27, 15, Inteiro, 0},
      {42, 1, Alfa, "0"},
      {43, 8, Inteiro, 0},
      {51, 15, Inteiro, 0},
      {66, 1, Alfa, PegaCodigoMulta(Titulo)},
      {67, 8, Alfa, FormataDataMulta(Titulo, "ddmmyyyy")},
      {75, 15, Inteiro, Titulo.PercentualMulta > Currency(0) ? Multa : 0},
      {90, 110, Alfa},
      {200, 8, Inteiro, 0},
      {208, 3, Alfa, "000"},
      {211, 5, Alfa, "00000"},
      {216, 1, Alfa},
      {217, 12, Inteiro, 0},
      {229, 1, Alfa},
      {230, 1, Alfa},
      {231, 1, Alfa, "3"},
      {232, 9, Alfa},
  });
}

std::string TVEZuBancoBradescoMoneyPlus::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  // The numbering rests on this index, so the title has to be in the component's list.
  const int64_t Indice = IndiceNaLista(Boleto(), Titulo);
  // Converted once, so the three segments of a title carry the same command.
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  const auto Inicio = [&](int64_t Ordem, const char* Segmento) {
    // Three numbers are set aside for each title: index 0 takes 1 to 3, index 4 takes 13 to 15. A
    // fourth segment would need the factor changed as well, or the numbers of neighbouring titles
    // would collide.
    return InicioSegmento240(Numero, static_cast<int>(3 * Indice + Ordem), Segmento, Comando);
  };
  // What Inicio returns lives until the end of this whole expression, long enough for the span
  // each segment method receives. There is a line break between segments but none after the last.
  return MontaSegmentoP(Titulo, Inicio(1, "P")) + "\r\n" + MontaSegmentoQ(Titulo, Inicio(2, "Q")) +
         "\r\n" + MontaSegmentoR(Titulo, Inicio(3, "R"));
}
