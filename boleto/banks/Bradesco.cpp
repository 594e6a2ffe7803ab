#include "boleto/banks/Bradesco.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "platform/base/CopiaTexto.h"
#include "platform/base/Texto.h"

namespace {

// A percent written with two implied decimals (5% is 500), as cents are;
// none is zeros.
[[gnu::always_inline]] inline void AcrescentaPercentual(TVEZuRegistroCnab& Registro,
                                                       double Percentual, int Largura) {
  if (Percentual == 0)
    Registro.Zeros(0, Largura);
  else
    Registro.Centavos(Currency::DeReal(Percentual), Largura);
}

void AcrescentaPercentual(std::string& Linha, double Percentual, int Largura) {
  TVEZuRegistroCnab Registro(Linha);
  AcrescentaPercentual(Registro, Percentual, Largura);
}

// The payer's street, number, complement and district, a blank between
// each, left-aligned over blanks.
template <class TCampos>
[[gnu::always_inline]] inline void AcrescentaEndereco(TCampos& Campos, const TVEZuSacado& Sacado, int Largura) {
  Campos.Juntos({&Sacado.Logradouro, &Sacado.Numero, &Sacado.Complemento, &Sacado.Bairro}, Largura);
}

void AcrescentaEndereco(std::string& Linha, const TVEZuSacado& Sacado, int Largura) {
  TVEZuRegistroCnab Registro(Linha);
  AcrescentaEndereco(Registro, Sacado, Largura);
}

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
      return CampoLivreBradesco(Banco, Titulo, Titulo.NossoNumero());
    },
    .Cria = CriaLayout<TVEZuBancoBradesco>,
};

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

constexpr TCodigoCnab<2> SemComando("01");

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
  std::array<int8_t, toRemessaBoletoHibrido + 1> Linhas{};
  Linhas.fill(-1);
  for (size_t I = std::size(ComandosBradesco); I-- > 0;)
    Linhas[ComandosBradesco[I].Tipo] = static_cast<int8_t>(I);
  return Linhas;
}();

// Command codes read back, the same in both layouts; another code is toRemessaRegistrar.
constexpr struct {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
} ComandosPorCodigoBradesco[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaTransfCessaoCreditoIDProd10},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
    {68, toRemessaAcertarRateioCredito},
    {69, toRemessaCancelarRateioCredito},
};

}  // namespace

std::string CampoLivreBradesco(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo,
                               const std::string& Onze) {
  return CampoLivreBradesco(Banco, Titulo, Titulo.Carteira(), Onze);
}

std::string CampoLivreBradesco(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo,
                               const std::string& Carteira, const std::string& Onze) {
  const TVEZuCedente& Cedente = Titulo.VEZuBoleto.Cedente;
  const std::string Conta = Cedente.Conta();
  const size_t Tamanho = Utf8::Tamanho(Conta);
  return PreencheEsquerda(SoDigitos(Cedente.Agencia()), Banco.TamanhoAgencia) + Carteira +
         Onze + PreencheEsquerda(Tamanho > 7 ? Utf8::Copia(Conta, Tamanho - 7) : Conta, 7) + "0";
}

const TCodigoCnab<2>& CampoComandoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo) {
  if (Tipo >= LinhaDoComando.size() || LinhaDoComando[Tipo] < 0) return SemComando;
  const TComandoRemessaBradesco& Comando = ComandosBradesco[LinhaDoComando[Tipo]];
  return Layout == c240 ? Comando.Cnab240 : Comando.Cnab400;
}

std::string_view CodigoComandoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo) {
  return CampoComandoBradesco(Layout, Tipo).Vista();
}

TVEZuTipoOcorrencia ComandoBradescoParaOcorrencia(int Codigo) {
  for (const auto& Comando : ComandosPorCodigoBradesco)
    if (Comando.Codigo == Codigo) return Comando.Tipo;
  return toRemessaRegistrar;
}

constinit const LayoutBanco LayoutBradesco = FamiliaBradesco;
constinit const LayoutBanco LayoutQITechSCD =
    MembroDaFamilia(329, "QI SCD", CriaLayout<TVEZuBancoQITechSCD>);
constinit const LayoutBanco LayoutAthenaBradesco =
    MembroDaFamilia(237, "BRADESCO", CriaLayout<TVEZuBancoAthenaBradesco>);

std::string TVEZuBancoBradesco::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoBradesco::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return std::string(1, DigitoNossoNumero(Titulo));
}

char TVEZuBancoBradesco::DigitoNossoNumero(const TVEZuTitulo& Titulo) {
  PreparaDigitoNossoNumero();
  VEZuCalcDigito.Calcula(Titulo.Carteira(), Titulo.NossoNumero());
  return CaractereModulo11ComP(VEZuCalcDigito.Resto);
}

bool TVEZuBancoBradesco::NossoNumeroComDigito(const TVEZuTitulo& Titulo) const {
  const std::string& Nosso = Titulo.NossoNumero();
  if (Nosso.empty()) return false;
  if (Cedente().ResponEmissao != tbBancoEmite) return true;
  return Nosso.size() != static_cast<size_t>(std::max(TamanhoMaximoNossoNum, 0)) ||
         Nosso.find_first_not_of('0') != std::string::npos;
}

TNossoNumeroRemessa TVEZuBancoBradesco::PegaNossoNumeroRemessa(const TVEZuTitulo& Titulo) {
  if (NossoNumeroComDigito(Titulo)) return {Titulo.NossoNumero(), CalculaDigitoNossoNumero(Titulo)};
  return TVEZuBancoClass::PegaNossoNumeroRemessa(Titulo);
}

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
  static_assert(std::string().capacity() >= 15);
  uint64_t Lidos;
  std::memcpy(&Lidos, Texto.data(), sizeof Lidos);
  return (Texto.size() ^ Tamanho) | ((Lidos & Mascara) ^ Bytes);
}

// VEZuCalcDigito over the carteira followed by the number under the
// layout's weights, prepared again when the carteira or the weights change;
// false when the number is not digits.
[[gnu::always_inline]] inline bool TVEZuBancoBradesco::DigitoDoInicio(const std::string& Carteira,
                                                                  const char* Nosso,
                                                                  char* Copia) {
  const TDigitoDoInicio& Digito = FDigitoDoInicio;
  if (Digito.Carteira.Diferenca(Carteira) != 0 ||
      Digito.MultiplicadorInicial != ModuloMultiplicadorInicial ||
      Digito.MultiplicadorFinal != ModuloMultiplicadorFinal ||
      Digito.MultiplicadorAtual != ModuloMultiplicadorAtual)
    PreparaDigitoDoInicio(Carteira);
  return VEZuCalcDigito.CalculaCopiandoComInicio(Digito.Inicio, Nosso, Copia);
}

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
  char Campo[12];
  if (Nosso.size() == 11 && Cedente().ResponEmissao != tbBancoEmite &&
      DigitoDoInicio(Titulo.Carteira(), Nosso.data(), Campo)) {
    Campo[11] = CaractereModulo11ComP(VEZuCalcDigito.Resto);
    // Eleven digits, as the block weighed them, and a modulo-11 digit or 'P'.
    Registro.Pronto(std::string_view(Campo, 12));
    return;
  }
  EscreveOutroNossoNumeroRemessa(Titulo, Registro);
}

[[gnu::noinline]] void TVEZuBancoBradesco::EscreveOutroNossoNumeroRemessa(
    const TVEZuTitulo& Titulo, TVEZuRegistroCnab& Registro) {
  if (!NossoNumeroComDigito(Titulo)) {
    // Zeros, or nothing, in 11 positions and the digit "0".
    Registro.Fixo("000000000000");
    return;
  }
  Registro.Esquerda(Titulo.NossoNumero(), 11);
  const char Digito = DigitoNossoNumero(Titulo);
  if (Digito == 'P')
    Registro.Fixo("P");
  else
    Registro.Zeros(Digito - '0', 1);
}

void TVEZuBancoBradesco::EscreveContaTipo1(const TVEZuTitulo& Titulo,
                                           TVEZuRegistroCnab& Registro) {
  const TVEZuCedente& C = Cedente();
  const TContaTipo1& Conta = FContaTipo1;
  if (((Conta.VersaoAgenciaConta ^ C.VersaoAgenciaConta()) |
       Conta.Carteira.Diferenca(Titulo.Carteira()) | Conta.ContaDigito.Diferenca(C.ContaDigito)) !=
      0)
    PreparaContaTipo1(Titulo);
  // Sixteen characters, however many bytes. Of sixteen bytes, the first
  // fifteen are the numbers' (digits, or a sign); with the digit's byte
  // printable and no lower-case letter, they are ready as they stand.
  if (Conta.Campos.size() == 16 && CaractereFixo(Conta.Campos[15]))
    Registro.Pronto(std::string_view(Conta.Campos.data(), 16));
  else
    Registro.Esquerda(Conta.Campos, 16);
}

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
  Conta.VersaoAgenciaConta = C.VersaoAgenciaConta();
  Conta.ContaDigito.Guarda(C.ContaDigito);
  Conta.Carteira.Guarda(Titulo.Carteira());
}

std::string TVEZuBancoBradesco::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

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

double TVEZuBancoBradesco::PegaPercentualMulta(const TVEZuTitulo& Titulo) {
  return PercentualMultaDoTitulo(Titulo);
}

std::string TVEZuBancoBradesco::MontaRegistroTipo1(const TVEZuTitulo& Titulo,
                                                   TVEZuRemessa Remessa) {
  std::string Registro = Remessa.NovaEntrada();
  {
    TVEZuRegistroCnab Campos(Registro, TVEZuRegistroCnab::Utf8, TamanhoRegistroTipo1);
    EscreveRegistroTipo1(Titulo, Remessa, Campos);
  }
  return Registro;
}

void TVEZuBancoBradesco::EscreveRegistroTipo1(const TVEZuTitulo& Titulo, TVEZuRemessa Remessa,
                                              TVEZuRegistroCnab& Registro) {
  const TVEZuSacado& Sacado = Titulo.Sacado;
  static const TDateTime Ano2000 = EncodeDate(2000, 1, 1);
  const bool DescontoValido = Titulo.DataDesconto >= Ano2000;
  // The record's room made once; the fields that other functions write
  // through the record take the positions given with them.
  TTrechoCnab Campos(Registro, TamanhoRegistroTipo1);
  Campos.Fixo("100000000000000000000");
  Campos.PeloRegistro(16, [&](TVEZuRegistroCnab& R) { EscreveContaTipo1(Titulo, R); });
  Campos.Direita(Titulo.SeuNumero, 25);
  Campos.Fixo(Titulo.PercentualMulta > 0 ? TCampoFixo("0002") : TCampoFixo("0000"));
  Campos.PeloRegistro(4 + 12, [&](TVEZuRegistroCnab& R) {
    AcrescentaPercentual(R, PegaPercentualMulta(Titulo), 4);
    EscreveNossoNumeroRemessa(Titulo, R);
  });
  Campos.Centavos(Titulo.ValorDescontoDiaAntecipacao, 10);
  Campos.Fixo(CodigoEmissaoBoleto(Titulo));
  Campos.Fixo("            2  ");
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
  Campos.Zeros(static_cast<int64_t>(Remessa.size()) + 1, 6);
  if (!Titulo.ListaDadosNFe.empty()) Campos.Esquerda(Titulo.ListaDadosNFe.front().ChaveNFe, 44);
}

std::string TVEZuBancoBradesco::MontaRegistroMensagem400(const TVEZuTitulo& Titulo, int Sequencia) {
  const std::vector<std::string>& Mensagem = Titulo.Mensagem;
  if (Mensagem.size() < 2) return {};
  const TVEZuCedente& C = Cedente();
  std::string Registro;
  Registro.reserve(404);
  Registro += '2';
  for (size_t Indice = 1; Indice <= 4; ++Indice)
    AcrescentaDireita(Registro, Indice < Mensagem.size() ? Mensagem[Indice] : std::string_view(),
                      80);
  const auto Desconto = [&Registro](TDateTime Data, Currency Valor) {
    if (Data > 0)
      AcrescentaData(Registro, Data);
    else
      Registro.append(6, '0');
    AcrescentaCentavos(Registro, Valor, 13);
  };
  Desconto(Titulo.DataDesconto2, Titulo.ValorDesconto2);
  Desconto(Titulo.DataDesconto3, Titulo.ValorDesconto3);
  Registro.append(7, ' ');
  AcrescentaZeros(Registro, NumeroOuZero(Titulo.Carteira()), 3);
  AcrescentaZeros(Registro, NumeroDosDigitos(C.Agencia()), 5);
  AcrescentaZeros(Registro, NumeroDosDigitos(C.Conta()), 7);
  AcrescentaDireita(Registro, C.ContaDigito, 1);
  {
    TVEZuRegistroCnab Campos(Registro);
    EscreveNossoNumeroRemessa(Titulo, Campos);
  }
  AcrescentaZeros(Registro, Sequencia + 1, 6);
  return Registro;
}

std::string TVEZuBancoBradesco::MontaRegistroTipo7(const TVEZuTitulo& Titulo,
                                                   TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacadoAvalista& Avalista = Titulo.Sacado.SacadoAvalista;
  std::string Registro = Remessa.NovaEntrada();
  Registro.reserve(404);
  Registro += '7';
  AcrescentaDireita(
      Registro, Utf8::Apara(Avalista.Logradouro + " " + Avalista.Numero + " " + Avalista.Bairro),
      45);
  AcrescentaDireita(Registro, SoDigitos(Avalista.CEP), 8, U'0');
  AcrescentaDireita(Registro, Avalista.Cidade, 20);
  AcrescentaDireita(Registro, Avalista.UF, 2);
  Registro.append(290, ' ');
  AcrescentaEsquerda(Registro, Titulo.Carteira(), 3);
  AcrescentaDigitos(Registro, C.Agencia(), 5);
  AcrescentaEsquerda(Registro, C.Conta(), 7);
  AcrescentaEsquerda(Registro, C.ContaDigito, 1, U' ');
  {
    TVEZuRegistroCnab Campos(Registro);
    EscreveNossoNumeroRemessa(Titulo, Campos);
  }
  AcrescentaZeros(Registro, static_cast<int64_t>(Remessa.size()) + 1, 6);
  return Registro;
}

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

void TVEZuBancoBradesco::AcrescentaInicioSegmento(std::string& Linhas, char Segmento,
                                                  const TVEZuTitulo& Titulo) {
  ++QtdRegistrosLote;
  AcrescentaZeros(Linhas, Numero, 3);
  Linhas += "00013";
  AcrescentaZeros(Linhas, QtdRegistrosLote, 5);
  Linhas += Segmento;
  Linhas += ' ';
  AcrescentaEsquerda(Linhas, ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2);
}

void TVEZuBancoBradesco::AcrescentaSegmentoP(std::string& Linhas, const TVEZuTitulo& Titulo) {
  AcrescentaInicioSegmento(Linhas, 'P', Titulo);
  const TVEZuCedente& C = Cedente();
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0;
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const std::string Responsavel = PegaCodigoResponsavelEmissao();
  const auto Positivo = [&Linhas](Currency Valor, int Largura) {
    if (Valor > Currency(0))
      AcrescentaCentavos(Linhas, Valor, Largura);
    else
      Linhas.append(static_cast<size_t>(Largura), '0');
  };
  AcrescentaDigitos(Linhas, C.Agencia(), 5);
  AcrescentaDireita(Linhas, C.AgenciaDigito, 1, U'0');
  AcrescentaEsquerda(Linhas, C.Conta(), 12);
  AcrescentaEsquerda(Linhas, C.ContaDigito, 1);
  Linhas += ' ';
  AcrescentaEsquerda(Linhas, Titulo.Carteira(), 3);
  Linhas += "00000";
  AcrescentaEsquerda(Linhas, Titulo.NossoNumero(), 11);
  AcrescentaEsquerda(Linhas, CalculaDigitoNossoNumero(Titulo), 1);
  AcrescentaDireita(Linhas, PegaCodigoCaracteristicaTitulo(Titulo), 1);
  Linhas += "11";
  AcrescentaDireita(Linhas, Responsavel, 1);
  AcrescentaDireita(Linhas, Responsavel, 1);
  AcrescentaDireita(Linhas, Titulo.NumeroDocumento, 15);
  AcrescentaData(Linhas, Vencimento, true);
  AcrescentaCentavos(Linhas, Titulo.ValorDocumento(), 15);
  Linhas += "000000";
  AcrescentaDireita(Linhas, PegaCodigoEspecieDoc(Titulo), 2);
  AcrescentaDireita(Linhas, PegaAceiteAN(Titulo), 1);
  AcrescentaData(Linhas, Titulo.DataDocumento, true);
  AcrescentaDireita(Linhas, PegaCodigoMora(Titulo), 1);
  Linhas += FormataDataMora(Titulo, "ddmmyyyy");
  Positivo(Titulo.ValorMoraJuros, 15);
  AcrescentaDireita(Linhas, PegaCodigoDesconto(Titulo), 1);
  Linhas += FormataDataDesconto(Titulo, "ddmmyyyy");
  Positivo(Titulo.ValorDesconto, 15);
  AcrescentaCentavos(Linhas, Titulo.ValorIOF, 15);
  AcrescentaCentavos(Linhas, Titulo.ValorAbatimento, 15);
  AcrescentaDireita(Linhas, Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero,
                    25);
  if (Protesto) {
    AcrescentaDireita(Linhas, PegaCodigoTipoDiasProtesto(Titulo), 1);
    AcrescentaZeros(Linhas, Titulo.DiasDeProtesto, 2);
  } else {
    Linhas += "300";
  }
  if (Baixa) {
    Linhas += '1';
    AcrescentaZeros(Linhas, DiasEntre(Vencimento, Titulo.DataBaixa), 3);
  } else {
    Linhas += "2000";
  }
  Linhas += "09";
  Linhas.append(10, '0');
  Linhas += ' ';
}

void TVEZuBancoBradesco::AcrescentaSegmentoQ(std::string& Linhas, const TVEZuTitulo& Titulo) {
  AcrescentaInicioSegmento(Linhas, 'Q', Titulo);
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Cep = SoDigitos(Sacado.CEP);
  Linhas += Sacado.Pessoa == pJuridica ? '2' : '1';
  AcrescentaDigitos(Linhas, Sacado.CNPJCPF, 15);
  AcrescentaDireita(Linhas, Sacado.NomeSacado, 40);
  AcrescentaEndereco(Linhas, Sacado, 40);
  AcrescentaDireita(Linhas, Sacado.Bairro, 15);
  AcrescentaEsquerda(Linhas, std::string_view(Cep).substr(0, 5), 5);
  AcrescentaDireita(Linhas, Cep.size() > 3 ? std::string_view(Cep).substr(Cep.size() - 3) : Cep, 3);
  AcrescentaDireita(Linhas, Sacado.Cidade, 15);
  AcrescentaDireita(Linhas, Sacado.UF, 2);
  Linhas += '0';
  AcrescentaDigitos(Linhas, Avalista.CNPJCPF, 15);
  AcrescentaDireita(Linhas, Avalista.NomeAvalista, 40);
  Linhas += "000";
  Linhas.append(28, ' ');
}

void TVEZuBancoBradesco::AcrescentaSegmentoR(std::string& Linhas, const TVEZuTitulo& Titulo) {
  AcrescentaInicioSegmento(Linhas, 'R', Titulo);
  const auto Desconto = [&](TVEZuTipoDesconto Tipo, TDateTime Data, Currency Valor) {
    const bool Concede = Tipo != tdNaoConcederDesconto;
    AcrescentaDireita(Linhas, PegaCodigoTipoDesconto(Tipo), 1);
    if (Concede && Data > 0)
      AcrescentaData(Linhas, Data, true);
    else
      Linhas.append(8, '0');
    if (Concede && Valor > Currency(0))
      AcrescentaCentavos(Linhas, Valor, 15);
    else
      Linhas.append(15, '0');
  };
  Desconto(Titulo.TipoDesconto2, Titulo.DataDesconto2, Titulo.ValorDesconto2);
  Desconto(Titulo.TipoDesconto3, Titulo.DataDesconto3, Titulo.ValorDesconto3);
  AcrescentaDireita(Linhas, PegaCodigoMulta(Titulo), 1);
  Linhas += FormataDataMulta(Titulo, "ddmmyyyy");
  if (Titulo.PercentualMulta > 0)
    AcrescentaPercentual(Linhas, Titulo.PercentualMulta, 15);
  else
    Linhas.append(15, '0');
  Linhas.append(38, ' ');
  Linhas.append(8, '0');
  Linhas.append(64, ' ');
  Linhas.append(16, '0');
  Linhas += ' ';
  Linhas.append(12, '0');
  Linhas += "  3";
  Linhas.append(9, ' ');
}

std::string TVEZuBancoBradesco::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  // One segment after the other: each takes the next sequence number.
  std::string Segmentos;
  Segmentos.reserve(3 * 242);
  AcrescentaSegmentoP(Segmentos, Titulo);
  Segmentos += "\r\n";
  AcrescentaSegmentoQ(Segmentos, Titulo);
  if (Titulo.TipoDesconto2 != tdNaoConcederDesconto ||
      Titulo.TipoDesconto3 != tdNaoConcederDesconto || Titulo.PercentualMulta > 0) {
    Segmentos += "\r\n";
    AcrescentaSegmentoR(Segmentos, Titulo);
  }
  return Segmentos;
}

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

void TVEZuBancoAthenaBradesco::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                      TVEZuRemessa Remessa) {
  const std::string Tipo1 = MontaRegistroTipo1(Titulo, Remessa);
  const std::string ChaveNFe =
      Titulo.ListaDadosNFe.empty() ? std::string() : Titulo.ListaDadosNFe.front().ChaveNFe;
  Remessa.AcrescentaMaiusculas(Trecho(Tipo1, 1, 20) + Zeros(17) + Trecho(Tipo1, 38, 363) +
                               PreencheEsquerda(ChaveNFe, 44));
}
