// Banco do Brasil remittances: the CNAB 240 headers, segments P, Q and R
// and trailers, and the CNAB 400 header, detail and fine record.
#include "boleto/banks/BancoBrasil.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// The last characters of a field, zeros on the left when it is shorter.
std::string UltimosBancoBrasil(const std::string& Texto, size_t Quantidade) {
  const size_t Tamanho = Utf8::Tamanho(Texto);
  return PreencheEsquerda(Utf8::Copia(Texto, Tamanho > Quantidade ? Tamanho - Quantidade : 0),
                          static_cast<int>(Quantidade));
}

bool EntreBancoBrasil(int64_t Valor, std::initializer_list<int64_t> Lista) {
  return std::find(Lista.begin(), Lista.end(), Valor) != Lista.end();
}

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Cnab240;
  const char* Cnab400;
} ComandosBancoBrasil[] = {
    {toRemessaBaixar, "02", "02"},
    {toRemessaConcederAbatimento, "04", "04"},
    {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaConcederDesconto, "07", "31"},
    {toRemessaCancelarDesconto, "08", "32"},
    {toRemessaAlterarVencimento, "06", "06"},
    {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "01", "10"},
    {toRemessaCancelarInstrucaoProtesto, "10", "10"},
    {toRemessaDispensarJuros, "31", "11"},
    {toRemessaAlterarNomeEnderecoSacado, "12", "12"},
    {toRemessaAlterarNumeroControle, "01", "08"},
    {toRemessaAlterarControleParticipante, "01", "07"},
    {toRemessaAlterarModalidade, "01", "40"},
    {toRemessaDispensarCobrancaDeMulta, "01", "36"},
    {toRemessaAlterarPrazoLimiteDeRecebimento, "01", "39"},
    {toRemessaDispensarPrazoLimiteDeRecebimento, "01", "38"},
};

std::string CodigoComandoBancoBrasil(TVEZuTipoOcorrencia Tipo, TVEZuLayoutRemessa Layout) {
  for (const auto& Comando : ComandosBancoBrasil)
    if (Comando.Tipo == Tipo) return Layout == c240 ? Comando.Cnab240 : Comando.Cnab400;
  return "01";
}

// Days from the due date to the write-off (the later of DataBaixa and
// DataLimitePagto), or three blanks.
std::string DiasBaixa(const TVEZuTitulo& Titulo, bool ComBaixa) {
  if (!ComBaixa) return Brancos(3);
  const TDateTime Limite = std::max(Titulo.DataBaixa, Titulo.DataLimitePagto);
  if (Limite <= Titulo.Vencimento()) return Brancos(3);
  return ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Limite), 3);
}

struct TEspecieBancoBrasil {
  const char* Especie;
  const char* Codigo;
};

constexpr TEspecieBancoBrasil Especies240BancoBrasil[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
    {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
    {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
    {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
};

constexpr TEspecieBancoBrasil Especies400BancoBrasil[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
    {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
};

// The code of a kind of document; Outra when the table does not list it.
std::string CodigoEspecieBancoBrasil(std::span<const TEspecieBancoBrasil> Tabela,
                                     const std::string& Especie, const std::string& Outra) {
  for (const TEspecieBancoBrasil& E : Tabela)
    if (Utf8::IguaisSemCaixa(Especie, E.Especie)) return E.Codigo;
  return Outra;
}

// The carteira code of segment P, from the title's characteristic.
std::string CodigoCarteira240(const TVEZuTitulo& Titulo) {
  std::string Codigo = "1";
  switch (Titulo.CaracTitulo) {
    case tcVinculada: Codigo = "2"; break;
    case tcCaucionada: Codigo = "3"; break;
    case tcDescontada: Codigo = "4"; break;
    case tcVendor: Codigo = "5"; break;
    case tcDiretaEspecial: Codigo = "7"; break;
    default: break;
  }
  const int64_t Carteira = NumeroOuZero(Titulo.Carteira());
  const bool Mantem = (EntreBancoBrasil(Carteira, {11, 12}) && Codigo == "1") ||
                      (EntreBancoBrasil(Carteira, {11, 17}) && (Codigo == "2" || Codigo == "3")) ||
                      Carteira == 31 || (EntreBancoBrasil(Carteira, {11, 17}) && Codigo == "4") ||
                      Carteira == 51;
  return Mantem ? Codigo : "7";
}

std::string CodigoEmissao240BancoBrasil(TVEZuResponEmissao Responsavel) {
  switch (Responsavel) {
    case tbBancoEmite: return "11";
    case tbBancoReemite: return "41";
    case tbBancoNaoReemite: return "52";
    default: return "22";
  }
}

// Protest or negativation code and days of segment P.
std::string Protesto240(const TVEZuTitulo& Titulo) {
  std::string Codigo;
  switch (Titulo.CodigoProtestoNegativacao) {
    case cpnProtestarCorridos: Codigo = "1"; break;
    case cpnProtestarUteis: Codigo = "2"; break;
    case cpnNaoProtestar: Codigo = "3"; break;
    case cpnNegativar: Codigo = "8"; break;
    default: Codigo = Titulo.TipoDiasProtesto == tcdCorridos ? "1" : "2"; break;
  }
  const int Dias = Codigo == "8"   ? Titulo.DiasDeNegativacao
                   : Codigo == "3" ? 0
                                   : Titulo.DiasDeProtesto;
  if (Codigo != "3" && Dias > 0) return Codigo + ZerosEsquerda(Dias, 2);
  return "300";
}

struct TDesconto240 {
  std::string Codigo, Data;
};

TDesconto240 Desconto240(const TVEZuTitulo& Titulo) {
  if (Titulo.ValorDesconto > Currency(0) && Titulo.DataDesconto > 0)
    return {Titulo.TipoDesconto == tdPercentualAteDataInformada ? "2" : "1",
            Data8(Titulo.DataDesconto)};
  return {Titulo.ValorDesconto > Currency(0) ? "3" : "0", Zeros(8)};
}

// A later discount's date when it has a value and comes after the one before.
std::string DataDescontoSeguinte(Currency Valor, TDateTime Data, TDateTime Anterior) {
  return Valor > Currency(0) && Data > Anterior ? Data8(Data) : Zeros(8);
}

std::string ValorOuZeros(Currency Valor, int Largura) {
  return Valor > Currency(0) ? ValorEmCentavos(Valor, Largura) : Zeros(Largura);
}

std::string PercentualMulta(const TVEZuTitulo& Titulo, int Largura) {
  return ZerosEsquerda(InteiroArredondado(Titulo.PercentualMulta, 2), Largura);
}

// The instruction field and the protest days of a CNAB 400 detail; the
// title's instructions are written back as normalised.
struct TInstrucoes400 {
  std::string Campo, Dias;
};

TInstrucoes400 Instrucoes400(TVEZuTitulo& Titulo, const std::string& Comando) {
  std::string& I1 = Titulo.Instrucao1;
  std::string& I2 = Titulo.Instrucao2;
  I1 = I1 == "00" ? std::string() : Utf8::Apara(I1);
  I2 = I2 == "00" ? std::string() : Utf8::Apara(I2);
  if ((!I1.empty() || !I2.empty()) && I1 == I2)
    throw EVEZuException("A Instrução1 não pode ser igual a Instrução2.");
  const auto Z2 = [](const std::string& Texto) { return PreencheEsquerda(Texto, 2); };
  const auto ZeraProtesto = [&] {
    if (I1 == "06") I1 = "00";
    if (I2 == "06") I2 = "00";
  };

  if (I1 == "88" || I2 == "88") {
    ZeraProtesto();
    return {Z2(I1) + Z2(I2), std::to_string(Titulo.DiasDeProtesto)};
  }
  TInstrucoes400 R{Z2(I1) + Z2(I2), Comando == "02" ? "" : "  "};
  const TDateTime Vencimento = Titulo.Vencimento();
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    R.Dias = "  ";
    const int Corridos = DiasEntre(Vencimento, Titulo.DataProtesto);
    const bool EmCorridos = Titulo.TipoDiasProtesto == tcdCorridos;
    const int N = EmCorridos ? Corridos : DiasUteisEntre(Vencimento, Titulo.DataProtesto);
    if (N >= 3 && N <= 5) {
      const std::string D = ZerosEsquerda(N, 2);
      if (I1.empty() || I1 == D)
        R.Campo = D + (I2 == D ? "00" : Z2(I2));
      else if (I2.empty() || I2 == D)
        R.Campo = Z2(I1) + D;
    } else {
      if (I1.empty() || I1 == "06")
        R.Campo = "06" + (I2 == "06" ? std::string("00") : Z2(I2));
      else if (I2.empty() || I2 == "06")
        R.Campo = Z2(I1) + "06";
      R.Dias = std::to_string(Corridos);
    }
    const auto SemOuProtesto = [](const std::string& I) { return I.empty() || I == "06"; };
    if (EmCorridos && Corridos >= 6 && (SemOuProtesto(I1) || SemOuProtesto(I2))) {
      if (SemOuProtesto(I1)) R.Campo = "06" + Z2(I2);
      if (SemOuProtesto(I2) && I1 != "06") R.Campo = Z2(I1) + "06";
      R.Dias = std::to_string(Corridos);
    }
  }
  if (EntreBancoBrasil(NumeroOuZero(I1), {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45}) ||
      EntreBancoBrasil(NumeroOuZero(I2), {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45})) {
    ZeraProtesto();
    R = {Z2(I1) + Z2(I2), "  "};
  }
  return R;
}

// The prefix of carteiras 11 and 17 by the beneficiary's characteristic.
std::string Prefixo400(int64_t Carteira, TVEZuCaracTitulo Caracteristica) {
  if (Carteira != 11 && Carteira != 17) return Brancos(5);
  switch (Caracteristica) {
    case tcVinculada: return "02VIN";
    case tcDescontada: return "04DSC";
    case tcVendor: return "08VDR";
    default: return Brancos(5);
  }
}

int64_t CarteiraNumericaBancoBrasil(const std::string& Carteira) {
  const auto Numero = InteiroDoTexto(Carteira);
  if (!Numero) throw EConvertError("\"" + Carteira + "\" não é um número válido.");
  return *Numero;
}

std::string Mensagem400(const TVEZuTitulo& Titulo) {
  if (!Titulo.Mensagem.empty()) return Titulo.Mensagem.front();
  const TVEZuSacadoAvalista& Avalista = Titulo.Sacado.SacadoAvalista;
  if (Avalista.CNPJCPF.empty()) return {};
  if (Avalista.Pessoa == pJuridica)
    return Utf8::Copia(Avalista.NomeAvalista, 0, 21) + " CNPJ" + Avalista.CNPJCPF;
  return Utf8::Copia(Avalista.NomeAvalista, 0, 25) + " CPF" + Avalista.CNPJCPF;
}

}  // namespace

// CNAB 240.

std::string TVEZuBancoBrasil::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  constexpr int Versoes[][2] = {{30, 20}, {40, 30}, {80, 40}, {82, 41},
                                {83, 42}, {84, 43}, {87, 45}};
  int Versao = 30, VersaoLote = 20;
  for (const auto& V : Versoes)
    if (V[0] == LayoutVersaoArquivo) {
      Versao = V[0];
      VersaoLote = V[1];
    }
  const TVEZuCedente& C = Cedente();
  const TComponenteBoleto& B = Boleto();
  const std::string Inscricao = C.TipoInscricao == pJuridica ? "2" : "1";
  using enum TFormatoCnab;
  // The convênio and the account, the same in both headers.
  const std::string Convenio = MontaRegistroCnab(18, {
      {1, 9, Numerico, C.Convenio},
      {10, 4, Alfa, "0014"},
      {14, 2, Numerico,
       B.ListadeBoletos.Quantidade() > 0 ? B.ListadeBoletos.PegaTitulo(0).Carteira() : ""},
      {16, 3, Numerico, Utf8::Apara(C.Modalidade)},
  });
  const std::string AgenciaConta = MontaRegistroCnab(20, {
      {1, 5, Digitos, C.Agencia()},
      {6, 1, Alfa, PrimeiroOuZero(C.AgenciaDigito)},
      {7, 12, Digitos, C.Conta()},
      {19, 1, Alfa, PrimeiroOuZero(C.ContaDigito)},
      {20, 1, Alfa},
  });
  const TDateTime Agora = B.Relogio();

  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(Numero), {
      {18, 1, Alfa, Inscricao},
      {19, 14, Digitos, C.CNPJCPF()},
      {33, 18, Alfa, Convenio},
      {51, 2, Alfa},
      {53, 20, Alfa, AgenciaConta},
      {73, 30, Alfa, RetiraAcentos(Utf8::Maiusculas(C.Nome))},
      {103, 30, Alfa, Utf8::Maiusculas(Nome)},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Inteiro, Versao},
      {167, 5, Alfa, "00000"},
      {172, 20, Alfa},
      {192, 20, Inteiro, 0},
      {212, 11, Alfa},
      {223, 6, Alfa, Versao == 30 ? "CSP000" : ""},
      {229, 12, Alfa},
  });
  const std::string Lote = MontaRegistroCnab(240, InicioCabecalhoLote240(Numero, VersaoLote), {
      {18, 1, Alfa, Inscricao},
      {19, 15, Digitos, C.CNPJCPF()},
      {34, 18, Alfa, Convenio},
      {52, 2, Alfa, B.Homologacao ? "TS" : ""},
      {54, 20, Alfa, AgenciaConta},
      {74, 30, Alfa, C.Nome},
      {104, 80, Alfa},
      {184, 8, Inteiro, NumeroRemessa},
      {192, 8, DataLonga, Agora},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoBrasil::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TListadeBoletos& Lista = Boleto().ListadeBoletos;
  size_t Indice = 0;
  while (Indice < Lista.Quantidade() && &Lista.PegaTitulo(Indice) != &Titulo) ++Indice;
  const std::string Comando = CodigoComandoBancoBrasil(Titulo.Ocorrencia.Tipo, c240);
  const auto Inicio = [&](size_t Ordem, const char* Segmento) {
    return InicioSegmento240(Numero, static_cast<int>(Indice * 3 + Ordem), Segmento, Comando);
  };

  std::string NossoNumero, Digito;
  const bool SemNumero =
      EntreBancoBrasil(NumeroOuZero(Titulo.Carteira()), {11, 12, 15, 17, 31, 51}) &&
      C.ResponEmissao != tbCliEmite && NumeroOuZero(Titulo.NossoNumero()) == 0;
  if (SemNumero) {
    NossoNumero = Zeros(20);
    Digito = " ";
  } else {
    NossoNumero = FormataNossoNumero(Titulo);
    const size_t L = Utf8::Tamanho(C.Convenio);
    const bool SemDigito = L == 7 || (L == 6 && TamanhoMaximoDoTitulo(Titulo) == 17);
    if (!SemDigito) Digito = CalculaDigitoNossoNumero(Titulo);
  }
  const std::string CodigoMora = !Titulo.CodigoMora().empty()          ? Titulo.CodigoMora()
                                 : Titulo.ValorMoraJuros > Currency(0) ? "1"
                                                                       : "3";
  const TDesconto240 Desconto = Desconto240(Titulo);
  const bool ComBaixa = Comando == "01";

  using enum TFormatoCnab;
  const std::string P = MontaRegistroCnab(240, Inicio(1, "P"), {
      {18, 5, Numerico, C.Agencia()},
      {23, 1, Alfa, PrimeiroOuZero(C.AgenciaDigito)},
      {24, 12, Numerico, C.Conta()},
      {36, 1, Alfa, PrimeiroOuZero(C.ContaDigito)},
      {37, 1, Alfa},
      {38, 20, Alfa, NossoNumero + Digito},
      {58, 1, Alfa, CodigoCarteira240(Titulo)},
      {59, 1, Alfa, "1"},
      {60, 1, Alfa, PegaCodigoDocumentoCedente()},
      {61, 2, Alfa, CodigoEmissao240BancoBrasil(C.ResponEmissao)},
      {63, 15, Alfa, Titulo.NumeroDocumento},
      {78, 8, DataLonga, Titulo.Vencimento()},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Alfa, "00000"},
      {106, 1, Alfa},
      {107, 2, Alfa,
       CodigoEspecieBancoBrasil(Especies240BancoBrasil, Titulo.EspecieDoc, Titulo.EspecieDoc)},
      {109, 1, Alfa, PegaAceiteAN(Titulo)},
      {110, 8, DataLonga, Titulo.DataDocumento},
      {118, 1, Alfa, Utf8::Apara(CodigoMora)},
      {119, 8, Alfa, FormataDataMora(Titulo, "ddmmyyyy")},
      {127, 15, Alfa, ValorOuZeros(Titulo.ValorMoraJuros, 15)},
      {142, 1, Alfa, Desconto.Codigo},
      {143, 8, Alfa, Desconto.Data},
      {151, 15, Alfa, ValorOuZeros(Titulo.ValorDesconto, 15)},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.SeuNumero},
      {221, 3, Alfa, Protesto240(Titulo)},
      {224, 1, Alfa, "0"},
      {225, 3, Alfa, DiasBaixa(Titulo, ComBaixa)},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa},
  });

  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Q = MontaRegistroCnab(240, Inicio(2, "Q"), {
      {18, 1, Alfa, Sacado.Pessoa == pJuridica ? "2" : "1"},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, Sacado.NomeSacado},
      {74, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento},
      {114, 15, Alfa, Sacado.Bairro},
      {129, 8, Digitos, Sacado.CEP},
      {137, 15, Alfa, Sacado.Cidade},
      {152, 2, Alfa, Sacado.UF},
      {154, 1, Alfa, Avalista.Pessoa == pJuridica ? "2"
                   : Avalista.CNPJCPF.empty()   ? "0"
                                                : "1"},
      {155, 15, Digitos, Avalista.CNPJCPF},
      {170, 40, Alfa, Avalista.NomeAvalista},
      {210, 3, Alfa, "000"},
      {213, 28, Alfa},
  });

  const bool ComMulta = Titulo.PercentualMulta > Currency(0);
  const std::string R = MontaRegistroCnab(240, Inicio(3, "R"), {
      {18, 1, Alfa, Desconto.Codigo},
      {19, 8, Alfa,
       DataDescontoSeguinte(Titulo.ValorDesconto2, Titulo.DataDesconto2, Titulo.DataDesconto)},
      {27, 15, Alfa, ValorOuZeros(Titulo.ValorDesconto2, 15)},
      {42, 1, Alfa, Desconto.Codigo},
      {43, 8, Alfa,
       DataDescontoSeguinte(Titulo.ValorDesconto3, Titulo.DataDesconto3, Titulo.DataDesconto2)},
      {51, 15, Alfa, ValorOuZeros(Titulo.ValorDesconto3, 15)},
      {66, 1, Alfa, !ComMulta ? "0" : Titulo.MultaValorFixo ? "1" : "2"},
      {67, 8, Alfa, ComMulta ? Data8(Titulo.DataMulta) : Zeros(8)},
      {75, 15, Alfa, ComMulta ? PercentualMulta(Titulo, 15) : Zeros(15)},
      {90, 10, Alfa},
      {100, 40, Alfa, Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem.front()},
      {140, 60, Alfa},
      {200, 8, Inteiro, 0},
      {208, 24, Inteiro, 0},
      {232, 9, Alfa},
  });
  return P + "\r\n" + Q + "\r\n" + R;
}

std::string TVEZuBancoBrasil::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Titulos = std::max<int64_t>(static_cast<int64_t>(Remessa.size()) - 1, 0);
  using enum TFormatoCnab;
  const std::string Lote = MontaRegistroCnab(240, InicioRodapeLote240(Numero), {
      {18, 6, Inteiro, 3 * Titulos + 2},
      {24, 6, Inteiro, 0},
      {30, 17, Inteiro, 0},
      {47, 6, Inteiro, 0},
      {53, 17, Inteiro, 0},
      {70, 6, Inteiro, 0},
      {76, 17, Inteiro, 0},
      {93, 6, Inteiro, 0},
      {99, 17, Inteiro, 0},
      {116, 125, Alfa},
  });
  const std::string Arquivo = MontaRegistroCnab(240, {
      {1, 3, Inteiro, Numero},
      {4, 4, Alfa, "9999"},
      {8, 1, Alfa, "9"},
      {9, 9, Alfa},
      {18, 6, Inteiro, 1},
      {24, 6, Inteiro, 3 * Titulos + 4},
      {30, 211, Alfa},
  });
  return Lote + "\r\n" + Arquivo;
}

// CNAB 400.

void TVEZuBancoBrasil::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const std::string Convenio = Utf8::Apara(C.Convenio);
  const bool Convenio7 = Utf8::Tamanho(Convenio) > 6;
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, InicioCabecalho400(), {
      {27, 4, Alfa, UltimosBancoBrasil(C.Agencia(), 4)},
      {31, 1, Alfa, C.AgenciaDigito},
      {32, 8, Alfa, UltimosBancoBrasil(C.Conta(), 8)},
      {40, 1, Alfa, C.ContaDigito},
      {41, 6, Numerico, Convenio7 ? std::string() : Convenio},
      {47, 30, Alfa, C.Nome},
      {77, 3, Inteiro, Numero},
      {80, 15, Alfa, Utf8::Maiusculas(Nome)},
      {95, 6, Data, Boleto().Relogio()},
      {101, 7, Inteiro, NumeroRemessa},
      {108, 22, Alfa},
      {130, 7, Alfa, Convenio7 ? Convenio : std::string()},
      {137, 258, Alfa},
      {395, 6, Inteiro, 1},
  });
}

void TVEZuBancoBrasil::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                              TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const std::string Convenio = Utf8::Apara(C.Convenio);
  const bool Convenio7 = Utf8::Tamanho(Convenio) > 6;
  const std::string Comando = CodigoComandoBancoBrasil(Titulo.Ocorrencia.Tipo, c400);
  const std::string Baixa = DiasBaixa(Titulo, Comando == "01" || Comando == "39");

  const int64_t Carteira = NumeroOuZero(Titulo.Carteira());
  const bool SemNumero =
      EntreBancoBrasil(Carteira, {11, 31, 51}) ||
      (EntreBancoBrasil(Carteira, {12, 15, 17}) && C.ResponEmissao != tbCliEmite);
  const std::string NossoNumero = SemNumero ? Zeros(20) : FormataNossoNumero(Titulo);
  const std::string Digito = SemNumero ? " " : CalculaDigitoNossoNumero(Titulo);
  const std::string Prefixo =
      Prefixo400(CarteiraNumericaBancoBrasil(Titulo.Carteira()), C.CaracTitulo);

  // The component's own title: the record writes its instructions back.
  TVEZuTitulo& Proprio = const_cast<TVEZuTitulo&>(Titulo);
  TInstrucoes400 Instrucoes = Instrucoes400(Proprio, Comando);
  std::string DataDesconto = Zeros(6);
  if (Titulo.ValorDesconto > Currency(0))
    DataDesconto =
        Titulo.DataDesconto <= EncodeDate(2000, 1, 1) ? "777777" : Data6(Titulo.DataDesconto);
  if (Comando == "39") {
    Proprio.Instrucao1 = "00";
    Proprio.Instrucao2 = "00";
    Instrucoes.Campo = "0000";
    DataDesconto = Baixa + "000";
  }

  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Modalidade = Utf8::Apara(C.Modalidade);
  const char* const Avalista = Sacado.SacadoAvalista.CNPJCPF.empty() ? " " : "A";
  const std::string Conta = UltimosBancoBrasil(C.Conta(), 8);
  using enum TFormatoCnab;
  const std::array<TCampoCnab, 7> Inicio{{
      {1, 1, Alfa, Convenio7 ? "7" : "1"},
      {2, 2, Alfa, C.TipoInscricao == pFisica ? "01" : "02"},
      {4, 14, Digitos, C.CNPJCPF()},
      {18, 4, Numerico, C.Agencia()},
      {22, 1, Alfa, C.AgenciaDigito},
      {23, 8, Alfa, Conta},
      {31, 1, Alfa, C.ContaDigito},
  }};
  // The identification of the title by the convenio's length: 7 digits
  // with the nosso número of 17, or 6 with that of 11 and its digit.
  const std::array<TCampoCnab, 9> Convenio7Campos{{
      {32, 7, Numerico, Convenio, U' '},
      {39, 25, Alfa, Titulo.SeuNumero},
      {64, 17, Numerico, NossoNumero},
      {81, 4, Alfa, "0000"},
      {85, 3, Alfa},
      {88, 1, Alfa, Avalista},
      {89, 3, Alfa},
      {92, 3, Numerico, Modalidade},
      {95, 7, Inteiro, 0},
  }};
  const std::array<TCampoCnab, 10> Convenio6Campos{{
      {32, 6, Numerico, Convenio, U' '},
      {38, 25, Alfa, Titulo.SeuNumero},
      {63, 11, Numerico, NossoNumero, U' '},
      {74, 1, Alfa, Digito},
      {75, 4, Alfa, "0000"},
      {79, 3, Alfa},
      {82, 1, Alfa, Avalista},
      {83, 3, Alfa},
      {86, 3, Numerico, Modalidade},
      {89, 13, Inteiro, 0},
  }};
  const std::string Detalhe = MontaRegistroCnab(
      400, Inicio,
      Convenio7 ? std::span<const TCampoCnab>(Convenio7Campos) : std::span<const TCampoCnab>(Convenio6Campos),
      {
          {102, 5, Alfa, Prefixo},
          {107, 2, Alfa, Titulo.Carteira()},
          {109, 2, Alfa, Comando},
          {111, 10, Alfa, Titulo.NumeroDocumento},
          {121, 6, Data, Titulo.Vencimento()},
          {127, 13, Valor, Titulo.ValorDocumento()},
          {140, 3, Alfa, "001"},
          {143, 4, Alfa, "0000"},
          {147, 1, Alfa},
          {148, 2, Numerico, CodigoEspecieBancoBrasil(Especies400BancoBrasil, Titulo.EspecieDoc, "")},
          {150, 1, Alfa, PegaAceiteAN(Titulo)},
          {151, 6, Data, Titulo.DataDocumento},
          {157, 4, Alfa, Instrucoes.Campo},
          {161, 13, Valor, Titulo.ValorMoraJuros},
          {174, 6, Alfa, DataDesconto},
          {180, 13, Valor, Titulo.ValorDesconto},
          {193, 13, Valor, Titulo.ValorIOF},
          {206, 13, Valor, Titulo.ValorAbatimento},
          {219, 2, Alfa, CodigoTipoPessoa(Sacado.Pessoa, "00")},
          {221, 14, Digitos, Sacado.CNPJCPF},
          {235, 37, Alfa, Sacado.NomeSacado},
          {272, 3, Alfa},
          {275, 40, Alfa,
           Utf8::Apara(Sacado.Logradouro) + ", " + Utf8::Apara(Sacado.Numero) + ", " + Utf8::Apara(Sacado.Complemento)},
          {315, 12, Alfa, Utf8::Apara(Sacado.Bairro)},
          {327, 8, Numerico, SoDigitos(Sacado.CEP), U' '},
          {335, 15, Alfa, Utf8::Apara(Sacado.Cidade)},
          {350, 2, Alfa, Sacado.UF},
          {352, 40, Alfa, Mensagem400(Titulo)},
          {392, 2, Numerico, Titulo.DiasDeNegativacao > 0 ? std::to_string(Titulo.DiasDeNegativacao) : Instrucoes.Dias},
          {394, 1, Alfa},
          {395, 6, Inteiro, Remessa.size() + 1},
      });

  std::vector<std::string> Linhas{Utf8::Maiusculas(Detalhe)};
  if (Comando == "01") {
    const bool ComMulta = Titulo.PercentualMulta > Currency(0);
    Linhas.push_back(Utf8::Maiusculas(MontaRegistroCnab(400, {
        {1, 3, Alfa, "599"},
        {4, 1, Alfa, !ComMulta ? "9" : Titulo.MultaValorFixo ? "1" : "2"},
        {5, 6, Alfa, ComMulta ? Data6(Titulo.DataMulta) : Zeros(6)},
        {11, 12, Alfa, PercentualMulta(Titulo, 12)},
        {23, 3, Alfa, Baixa},
        {26, 369, Alfa},
        {395, 6, Inteiro, Remessa.size() + 2},
    })));
  }
  for (std::string& Linha : Linhas) Remessa.push_back(std::move(Linha));
}
