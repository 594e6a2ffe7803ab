#include "boleto/BancoClass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/RegistroCnab.h"
#include "boleto/SeletorBanco.h"
#include "boleto/Titulo.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string ZerosDaMascara(std::string_view Mascara) { return std::string(Utf8::Tamanho(Mascara), '0'); }

// Two-character instruction code: trimmed, zeros on the left.
std::string InstrucaoBancoClass(const std::string& Codigo) {
  return PreencheEsquerda(Utf8::ParteAparada(Codigo), 2);
}

// An instruction code in two positions, as Instrucao writes it.
void EscreveCodigoInstrucao(const std::string& Codigo, TVEZuRegistroCnab& Registro) {
  if (Codigo.empty())
    Registro.Fixo("00");
  else
    Registro.Esquerda(Utf8::ParteAparada(Codigo), 2);
}

// The title's second and first instruction codes.
void EscreveCodigosInstrucao(const TVEZuTitulo& Titulo, TVEZuRegistroCnab& Registro) {
  EscreveCodigoInstrucao(Titulo.Instrucao2, Registro);
  EscreveCodigoInstrucao(Titulo.Instrucao1, Registro);
}

// The first instruction ("06" for none) and the days from the due date to the protest.
std::string InstrucoesDeProtesto(const TVEZuTitulo& Titulo) {
  std::string Primeira = InstrucaoBancoClass(Titulo.Instrucao1);
  if (Primeira == "00") Primeira = "06";
  return Primeira + ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2);
}

// The second instruction and the days from the due date to the write-off.
std::string InstrucoesDeBaixa(const TVEZuTitulo& Titulo) {
  return InstrucaoBancoClass(Titulo.Instrucao2) +
         ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa), 2);
}

// Where the base's CNAB 400 instructions come from: the title's own codes,
// or a protest, a command "31" or a write-off, in that order.
enum class TOrigemInstrucoes { Codigos, Protesto, Comando31, Baixa };

[[gnu::always_inline]] inline TOrigemInstrucoes OrigemInstrucoes(const TVEZuTitulo& Titulo,
                                                                std::string_view Comando) {
  const TDateTime Vencimento = Titulo.Vencimento();
  if (Definida(Titulo.DataProtesto) && Titulo.DataProtesto > Vencimento)
    return TOrigemInstrucoes::Protesto;
  if (Comando == "31") return TOrigemInstrucoes::Comando31;
  if (Definida(Titulo.DataBaixa) && Titulo.DataBaixa > Vencimento) return TOrigemInstrucoes::Baixa;
  return TOrigemInstrucoes::Codigos;
}

// The base's instructions of a protest, a command "31" or a write-off; none
// from the title's own codes.
std::optional<std::string> InstrucoesDaOrigem(TOrigemInstrucoes Origem, const TVEZuTitulo& Titulo) {
  switch (Origem) {
    case TOrigemInstrucoes::Protesto: return InstrucoesDeProtesto(Titulo);
    case TOrigemInstrucoes::Comando31: return "9999";
    case TOrigemInstrucoes::Baixa: return InstrucoesDeBaixa(Titulo);
    case TOrigemInstrucoes::Codigos: break;
  }
  return std::nullopt;
}

// The instructions of a record from where they come, in its 4 positions.
[[gnu::noinline]] void EscreveInstrucoesDaOrigem(TOrigemInstrucoes Origem,
                                                 const TVEZuTitulo& Titulo,
                                                 TVEZuRegistroCnab& Registro) {
  if (Origem != TOrigemInstrucoes::Codigos)
    Registro.Direita(*InstrucoesDaOrigem(Origem, Titulo), 4);
  else
    EscreveCodigosInstrucao(Titulo, Registro);
}

void Exige(const std::string& Campo, const char* Mensagem) {
  if (Campo.empty()) throw EVEZuException(Mensagem);
}

// A text of two or three bytes in a word, each byte's 0x20 bit set: the
// same word for each case of an ASCII letter, and for nothing else, and no
// byte of 0 where the text has one; 0 for other lengths.
constexpr uint32_t ChaveSemCaixa(std::string_view Texto) {
  if (Texto.size() < 2 || Texto.size() > 3) return 0;
  const auto Byte = [Texto](size_t I) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(Texto[I])) | 0x20) << (8 * I);
  };
  return Byte(0) | Byte(1) | (Texto.size() == 3 ? Byte(2) : 0);
}

// A species of two or three ASCII capitals, found by its key: a text is the
// species when its bytes are the species' letters in either case, as
// Utf8::IguaisSemCaixa compares them (no other character has an ASCII capital).
struct TCodigoEspecie {
  consteval TCodigoEspecie(std::string_view Especie, TCodigoCnab<2> Codigo)
      : Chave(ChaveSemCaixa(Especie)), Codigo(Codigo) {
    if (Especie.size() < 2 || Especie.size() > 3) throw "not a species";
    for (const char C : Especie)
      if (C < 'A' || C > 'Z') throw "not a species";
  }
  uint32_t Chave;
  TCodigoCnab<2> Codigo;
};

constexpr TCodigoEspecie EspeciesCnab240BancoClass[] = {
    {"CH", "01"},  {"DM", "02"}, {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"},
    {"DR", "06"},  {"LC", "07"}, {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"},
    {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},
    {"NS", "16"},  {"RC", "17"}, {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},
    {"ME", "21"},  {"PC", "22"}, {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};

constexpr TCodigoEspecie EspeciesCnab400BancoClass[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
};

}  // namespace

TVEZuBancoClass::TVEZuBancoClass(TSeletorBanco& Banco, const LayoutBanco& Layout)
    : VEZuBanco(Banco),
      Digito(Layout.Digito),
      Nome(Layout.Nome),
      Numero(Layout.Numero),
      TamanhoAgencia(Layout.TamanhoAgencia),
      TamanhoCarteira(Layout.TamanhoCarteira),
      TamanhoConta(Layout.TamanhoConta),
      TamanhoMaximoNossoNum(Layout.TamanhoMaximoNossoNum),
      TamanhoNumeroDocumento(Layout.TamanhoNumeroDocumento),
      CodigosMoraAceitos(Layout.CodigosMoraAceitos),
      CodigosGeracaoAceitos(Layout.CodigosGeracaoAceitos),
      NumeroCorrespondente(Layout.NumeroCorrespondente),
      LayoutVersaoArquivo(Layout.LayoutVersaoArquivo),
      LayoutVersaoLote(Layout.LayoutVersaoLote),
      CasasDecimaisMoraJuros(Layout.CasasDecimaisMoraJuros),
      ModuloMultiplicadorInicial(Layout.ModuloMultiplicadorInicial),
      ModuloMultiplicadorFinal(Layout.ModuloMultiplicadorFinal),
      ModuloMultiplicadorAtual(Layout.ModuloMultiplicadorAtual),
      IdentificacaoSistema(Layout.IdentificacaoSistema),
      DensidadeGravacao(Layout.DensidadeGravacao),
      FMontaCampoLivre(Layout.MontaCampoLivre),
      FDigitoNossoNumeroComP(Layout.DigitoNossoNumeroComP),
      FBoleto(Banco.VEZuBoleto),
      FCedente(Banco.VEZuBoleto.Cedente) {}

std::string TVEZuBancoClass::PegaLocalPagamento() {
  return "Pagar preferencialmente nas agencias do " + Nome;
}

std::string TVEZuBancoClass::CalculaFatorVencimento(TDateTime Data) {
  if (Data == 0) return "0000";
  static const int64_t Base = static_cast<int64_t>(EncodeDate(2000, 7, 3));
  const int64_t Dias = static_cast<int64_t>(std::trunc(Data)) - Base;
  int64_t Fator = Dias % 9000 + 1000;  // the remainder keeps the sign of Dias
  if (Fator <= 0) Fator = 0;
  return ZerosEsquerda(Fator, 4);
}

std::string TVEZuBancoClass::CalculaDigitoCodigoBarras(const std::string& Codigo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = Codigo;
  VEZuCalcDigito.Calcula();
  const int Digito = VEZuCalcDigito.Digito;
  return Digito == 0 || Digito > 9 ? "1" : std::to_string(Digito);
}

std::string TVEZuBancoClass::FormataValorMoraJuros(const TVEZuTitulo& Titulo, int Largura) {
  return ZerosEsquerda(InteiroArredondado(Titulo.ValorMoraJuros, CasasDecimaisMoraJuros), Largura);
}

std::string TVEZuBancoClass::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + Titulo.NossoNumero();
}

std::string TVEZuBancoClass::PegaDigitoNossoNumero() {
  if (FDigitoNossoNumeroComP) return DigitoModulo11ComP(VEZuCalcDigito.Resto);
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoClass::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  return FMontaCampoLivre ? FMontaCampoLivre(*this, Titulo) : std::string();
}

TNossoNumeroRemessa TVEZuBancoClass::PegaNossoNumeroRemessa(const TVEZuTitulo& Titulo) {
  if (Cedente().ResponEmissao == tbBancoEmite) {
    const int Tamanho = CalculaTamanhoMaximoNossoNumero(Titulo.Carteira(), Titulo.NossoNumero(),
                                                        Cedente().Convenio);
    return {std::string(static_cast<size_t>(std::max(Tamanho, 0)), '0'), "0"};
  }
  if (Titulo.NossoNumero().empty()) return {"", "0"};
  return {Titulo.NossoNumero(), CalculaDigitoNossoNumero(Titulo)};
}

const TCodigoCnab<2>* TVEZuBancoClass::CodigoEspecieDaTabela(const TVEZuTitulo& Titulo) const {
  const std::span<const TCodigoEspecie> Especies =
      Boleto().LayoutRemessa == c240 ? std::span<const TCodigoEspecie>(EspeciesCnab240BancoClass)
                                     : EspeciesCnab400BancoClass;
  const uint32_t Chave = ChaveSemCaixa(Titulo.EspecieDoc);
  for (const TCodigoEspecie& E : Especies)
    if (E.Chave == Chave) return &E.Codigo;
  return nullptr;
}

std::string_view TVEZuBancoClass::CodigoEspecieDoc(const TVEZuTitulo& Titulo) const {
  if (const TCodigoCnab<2>* Codigo = CodigoEspecieDaTabela(Titulo)) return Codigo->Vista();
  return Boleto().LayoutRemessa == c240 ? "99" : std::string_view(Titulo.EspecieDoc);
}

std::string TVEZuBancoClass::PegaCodigoEspecieDoc(const TVEZuTitulo& Titulo) {
  return std::string(CodigoEspecieDoc(Titulo));
}

TCodigoCnab<2> TVEZuBancoClass::CodigoTipoInscricaoSacado(const TVEZuTitulo& Titulo) {
  switch (Titulo.Sacado.Pessoa) {
    case pFisica: return "01";
    case pJuridica: return "02";
    default: return "99";
  }
}

std::string TVEZuBancoClass::PegaTipoInscricaoSacado(const TVEZuTitulo& Titulo) {
  return std::string(CodigoTipoInscricaoSacado(Titulo).Vista());
}

std::string TVEZuBancoClass::PegaTipoInscricaoAvalista(const TVEZuTitulo& Titulo) {
  switch (Titulo.Sacado.SacadoAvalista.Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    case pOutras: return "9";
    default: return "0";
  }
}

TCodigoCnab<1> TVEZuBancoClass::CodigoEmissaoBoleto(const TVEZuTitulo& Titulo) {
  return Titulo.EmissaoPeloBanco ? TCodigoCnab<1>("1") : TCodigoCnab<1>("2");
}

std::string TVEZuBancoClass::PegaCodigoEmissaoBoleto(const TVEZuTitulo& Titulo) {
  return std::string(CodigoEmissaoBoleto(Titulo).Vista());
}

std::string TVEZuBancoClass::MontaInstrucoes400(const TVEZuTitulo& Titulo) {
  if (std::optional<std::string> Instrucoes = InstrucoesDaOrigem(
          OrigemInstrucoes(Titulo, ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo)),
          Titulo))
    return std::move(*Instrucoes);
  std::string Codigos;
  {
    TVEZuRegistroCnab Campos(Codigos, TVEZuRegistroCnab::Utf8, 4);
    EscreveCodigosInstrucao(Titulo, Campos);
  }
  return Codigos;
}

void TVEZuBancoClass::EscreveInstrucoes400(const TVEZuTitulo& Titulo, std::string_view Comando,
                                           TVEZuRegistroCnab& Registro) {
  const TOrigemInstrucoes Origem = OrigemInstrucoes(Titulo, Comando);
  if (Origem == TOrigemInstrucoes::Codigos && Titulo.Instrucao1.empty() &&
      Titulo.Instrucao2.empty())
    Registro.Fixo("0000");  // no codes, as most titles
  else
    EscreveInstrucoesDaOrigem(Origem, Titulo, Registro);
}

std::string TVEZuBancoClass::PegaCodigoCaracteristicaTitulo(const TVEZuTitulo& Titulo) {
  switch (Titulo.CaracTitulo) {
    case tcVinculada: return "2";
    case tcCaucionada: return "3";
    case tcDescontada: return "4";
    case tcVendor: return "5";
    default: return "1";
  }
}

std::string TVEZuBancoClass::PegaCodigoProtestoNegativacao(const TVEZuTitulo& Titulo) {
  switch (Titulo.CodigoProtestoNegativacao) {
    case cpnProtestarCorridos: return "1";
    case cpnProtestarUteis: return "2";
    case cpnNaoProtestar: return "3";
    case cpnNegativar: return "7";
    case cpnNegativarSemProtesto: return "8";
    default: return "0";
  }
}

std::string TVEZuBancoClass::PegaCodigoTipoDiasProtesto(const TVEZuTitulo& Titulo) {
  switch (Titulo.TipoDiasProtesto) {
    case tcdCorridos: return "1";
    case tcdUteis: return "2";
    default: return "3";
  }
}

std::string TVEZuBancoClass::PegaAceiteAN(const TVEZuTitulo& Titulo) { return Aceite(Titulo); }

std::string TVEZuBancoClass::PegaCodigoMora(const TVEZuTitulo& Titulo) {
  if (!Titulo.CodigoMora().empty()) return Titulo.CodigoMora();
  if (Titulo.ValorMoraJuros <= Currency(0)) return "3";
  const TVEZuCodigoMoraJuros Codigo = Titulo.CodigoMoraJuros;
  return Codigo == cjTaxaMensal || Codigo == cjValorMensal ? "2" : "1";
}

std::string TVEZuBancoClass::FormataDataMora(const TVEZuTitulo& Titulo, std::string_view Mascara) {
  if (Titulo.ValorMoraJuros > Currency(0) && Definida(Titulo.DataMoraJuros))
    return FormatDateTime(Mascara, Titulo.DataMoraJuros);
  return ZerosDaMascara(Mascara);
}

std::string TVEZuBancoClass::PegaCodigoDesconto(const TVEZuTitulo& Titulo) {
  if (Titulo.ValorDesconto <= Currency(0)) return "0";
  return Titulo.TipoDesconto == tdPercentualAteDataInformada ? "2" : "1";
}

std::string TVEZuBancoClass::FormataDataDesconto(const TVEZuTitulo& Titulo, std::string_view Mascara) {
  if (Titulo.ValorDesconto > Currency(0) && Definida(Titulo.DataDesconto))
    return FormatDateTime(Mascara, Titulo.DataDesconto);
  return ZerosDaMascara(Mascara);
}

std::string TVEZuBancoClass::PegaCodigoMulta(const TVEZuTitulo& Titulo) {
  return Titulo.PercentualMulta > Currency(0) ? "2" : "0";
}

std::string TVEZuBancoClass::FormataDataMulta(const TVEZuTitulo& Titulo, std::string_view Mascara) {
  if (Titulo.PercentualMulta <= Currency(0)) return ZerosDaMascara(Mascara);
  const TDateTime Data = Definida(Titulo.DataMulta) ? Titulo.DataMulta : Titulo.Vencimento() + 1;
  return FormatDateTime(Mascara, Data);
}

std::string TVEZuBancoClass::PegaTipoInscricaoCedente() {
  return Cedente().TipoInscricao == pJuridica ? "2" : "1";
}

std::string TVEZuBancoClass::PegaCodigoResponsavelEmissao() {
  switch (Cedente().ResponEmissao) {
    case tbBancoEmite: return "1";
    case tbBancoReemite: return "4";
    case tbBancoNaoReemite: return "5";
    default: return "2";
  }
}

std::string TVEZuBancoClass::FormataConvenio(int Largura) {
  return PreencheEsquerda(Cedente().Convenio, Largura);
}

std::string TVEZuBancoClass::FormataDigitoAgencia() {
  return PreencheEsquerda(Cedente().AgenciaDigito, 1);
}

std::string TVEZuBancoClass::FormataDigitoConta() {
  return PreencheEsquerda(Cedente().ContaDigito, 1);
}

std::string TVEZuBancoClass::FormataDigitoAgenciaConta() {
  return PreencheDireita(Cedente().DigitoVerificadorAgenciaConta, 1);
}

std::string TVEZuBancoClass::MontaFinalCabecalho240() {
  return std::string(20, ' ') + PreencheDireita("REMESSA-PRODUCAO", 20) + std::string(29, ' ');
}

std::string TVEZuBancoClass::PegaCodigoCedenteCabecalho240() { return {}; }

std::string TVEZuBancoClass::PegaCodigoDocumentoCedente() {
  return Cedente().TipoDocumento == 2 ? "2" : "1";
}

std::string TVEZuBancoClass::PegaAceiteSN(const TVEZuTitulo& Titulo) {
  return Titulo.Aceite == acSim ? "S" : "N";
}

void TVEZuBancoClass::ValidaAgencia() { Exige(Cedente().Agencia(), "Agência não informada"); }

void TVEZuBancoClass::ValidaDigitoAgencia() {
  Exige(Cedente().AgenciaDigito, "Dígito da agência não informado");
}

void TVEZuBancoClass::ValidaConta() { Exige(Cedente().Conta(), "Conta não informada"); }

void TVEZuBancoClass::ValidaDigitoConta() {
  Exige(Cedente().ContaDigito, "Dígito da conta não informado");
}

void TVEZuBancoClass::ValidaNomeCedente() {
  Exige(Cedente().Nome, "Nome do cedente não informado");
}

std::string TVEZuBancoClass::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  PreparaDigitoNossoNumero();
  VEZuCalcDigito.Numero = MontaTextoDigitoNossoNumero(Titulo);
  VEZuCalcDigito.Calcula();
  return PegaDigitoNossoNumero();
}

int TVEZuBancoClass::CalculaTamanhoMaximoNossoNumero(const std::string&, const std::string&,
                                                     const std::string&) {
  return TamanhoMaximoNossoNum;
}

std::string TVEZuBancoClass::PegaCodigoTipoDesconto(TVEZuTipoDesconto Tipo) {
  return Tipo <= tdCancelamentoDesconto ? std::to_string(static_cast<int>(Tipo)) : "0";
}

std::string TVEZuBancoClass::DescreveInstrucaoComplementar(uint8_t) { return {}; }

std::string TVEZuBancoClass::PegaCodigoInstrucaoComplementar(uint8_t) { return {}; }

std::string TVEZuBancoClass::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const std::string Codigo = ZerosEsquerda(Numero, 3) + "9" +
                             CalculaFatorVencimento(Titulo.Vencimento()) +
                             ZerosEsquerda(InteiroArredondado(Titulo.ValorDocumento(), 2), 10) +
                             MontaCampoLivre(Titulo);
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoClass::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero();
}

std::string TVEZuBancoClass::MontaLinhaDigitavel(const std::string& CodigoBarras,
                                                 const TVEZuTitulo&) {
  // Weights 2, 1, 2, 1 ... from the right; a product above 9 counts the sum of its digits.
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.PesoInicial = 1;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.PesoAtual = 2;
  const auto Campo = [&](const std::string& Digitos, size_t AntesDoPonto) {
    VEZuCalcDigito.Numero = Digitos;
    VEZuCalcDigito.Calcula();
    return Trecho(Digitos, 1, AntesDoPonto) + "." + Trecho(Digitos, AntesDoPonto + 1, 10) +
           std::to_string(VEZuCalcDigito.Digito);
  };
  const std::string Campo1 =
      Campo(Trecho(CodigoBarras, 1, 3) + "9" + Trecho(CodigoBarras, 20, 5), 5);
  const std::string Campo2 = Campo(Trecho(CodigoBarras, 25, 10), 5);
  const std::string Campo3 = Campo(Trecho(CodigoBarras, 35, 10), 5);
  return Campo1 + " " + Campo2 + " " + Campo3 + " " + Trecho(CodigoBarras, 5, 1) + " " +
         Trecho(CodigoBarras, 6, 14);
}

std::string TVEZuBancoClass::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + C.Conta() + "-" + C.ContaDigito;
}

std::string TVEZuBancoClass::PegaCarteiraImpressa(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira();
}

Currency TVEZuBancoClass::CalculaValorMoraJuros(const TVEZuTitulo& Titulo) {
  if (MoraJurosMensal(Titulo)) return Titulo.ValorMoraJuros;
  return PercentualABNT(Titulo.ValorDocumento(), Titulo.ValorMoraJuros);
}

Currency TVEZuBancoClass::CalculaValorMulta(const TVEZuTitulo& Titulo) {
  return Titulo.MultaValorFixo ? Titulo.PercentualMulta * Currency(100) : Titulo.PercentualMulta;
}
