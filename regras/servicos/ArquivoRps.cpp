#include "regras/servicos/ArquivoRps.h"

#include <cmath>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

constexpr const char* FimLinhaRps = "\r\n";

std::string DigitosRps(std::string_view Texto) {
  std::string R;
  for (char C : Texto)
    if (C >= '0' && C <= '9') R += C;
  return R;
}

// The digits left-padded with "0" to Largura, keeping the last ones.
std::string ZerosEsquerdaRps(const std::string& Digitos, int Largura) {
  const size_t L = static_cast<size_t>(Largura);
  if (Digitos.size() >= L) return Digitos.substr(Digitos.size() - L);
  return std::string(L - Digitos.size(), '0') + Digitos;
}

// Right-padded with blanks to Largura characters, keeping the first ones.
std::string DireitaRps(const std::string& Texto, int Largura) {
  const size_t Tamanho = Utf8::Tamanho(Texto), L = static_cast<size_t>(Largura);
  if (Tamanho >= L) return Utf8::Copia(Texto, 0, L);
  return Texto + std::string(L - Tamanho, ' ');
}

int64_t Potencia10(int Expoente) {
  int64_t R = 1;
  while (Expoente-- > 0) R *= 10;
  return R;
}

// Units of 10^-Decimais, rounded half-up (away from zero) once.
int64_t UnidadesRps(Currency Valor, int Decimais) {
  const int64_t Divisor = Potencia10(4 - Decimais);
  const int64_t U = Valor.Unidades();
  const int64_t Q = U / Divisor, Resto = U % Divisor;
  if (2 * (Resto < 0 ? -Resto : Resto) >= Divisor) return Q + (U < 0 ? -1 : 1);
  return Q;
}

// The digits of a whole number in Largura, zeros on the left (a negative
// one with its sign after them); a run of "#" of Cerquilhas when it does not fit.
std::string InteiroRps(int64_t Numero, int Largura, int Cerquilhas) {
  const std::string Digitos = std::to_string(Numero < 0 ? -Numero : Numero);
  const std::string Texto = (Numero < 0 ? "-" : "") + Digitos;
  if (Texto.size() > static_cast<size_t>(Largura)) return std::string(static_cast<size_t>(Cerquilhas), '#');
  return std::string(static_cast<size_t>(Largura) - Texto.size(), '0') + Texto;
}

std::string DataRpsArquivo(TDateTime Data) { return FormatDateTime("yyyymmdd", std::floor(Data)); }

std::string ValorTextoRps(Currency Valor) {
  return Utf8::Apara(StrPicture(16, 2, static_cast<long double>(UnidadesRps(Valor, 2)) / 100));
}

bool ParcelaUnicaRecebida(const TRpsArquivo& R) {
  if (R.Parcelas.size() != 1) return false;
  const TDateTime Baixa = R.Parcelas.front().Baixa;
  return Baixa != 0 && std::floor(Baixa) <= std::floor(R.DataEmissaoRPS);
}

// The taker is in São Paulo by its state and city.
bool TomadorEmSaoPaulo(const TRpsArquivo& R) {
  const std::string UF = Utf8::Maiusculas(Utf8::Apara(R.UF));
  if (!UF.empty() && UF != "SP") return false;
  const std::string Cidade = Utf8::Maiusculas(Utf8::Apara(R.Cidade));
  for (const char* Nome : {"", "SÃO PAULO", "SAO PAULO", "S. PAULO", "S.PAULO", "S PAULO"})
    if (Cidade == Nome) return true;
  return false;
}

// The tax burden as a percentage of the services with Decimais decimals,
// rounded half-up once.
Currency PercentualImpostosRps(const TRpsArquivo& R, int Decimais) {
  const int64_t Impostos = R.ValorTotalImpostos.Unidades(), Servicos = ValorRps(R).Unidades();
  if (Impostos == 0 || Servicos == 0) return Currency();
  const __int128 Numerador = static_cast<__int128>(Impostos) * 100 * Potencia10(Decimais);
  const __int128 Divisor = Servicos < 0 ? -static_cast<__int128>(Servicos) : Servicos;
  const __int128 Absoluto = (Numerador < 0 ? -Numerador : Numerador);
  __int128 Q = Absoluto / Divisor;
  if (2 * (Absoluto % Divisor) >= Divisor) ++Q;
  if ((Numerador < 0) != (Servicos < 0)) Q = -Q;
  return Currency::DeUnidades(static_cast<int64_t>(Q) * Potencia10(4 - Decimais));
}

// StrCurrency's money text: thousands, a decimal comma, 2 decimals, in 10.
std::string DinheiroRps(Currency Valor) {
  return StrCurrency(10, true, static_cast<long double>(UnidadesRps(Valor, 2)) / 100);
}

bool NaoZeroRps(Currency Valor) { return UnidadesRps(Valor, 2) != 0; }

TCampoRps TextoRps(int Posicao, int Largura, std::string Texto = {}) {
  return {.Posicao = Posicao, .Largura = Largura, .Formato = TFormatoRps::Texto, .Texto = std::move(Texto)};
}
TCampoRps DigitosCampoRps(int Posicao, int Largura, std::string Texto) {
  return {.Posicao = Posicao, .Largura = Largura, .Formato = TFormatoRps::Digitos, .Texto = std::move(Texto)};
}
TCampoRps NumeroCampoRps(int Posicao, int Largura, Currency Valor, int Decimais) {
  return {.Posicao = Posicao, .Largura = Largura, .Formato = TFormatoRps::Numero, .Valor = Valor, .Decimais = Decimais};
}
TCampoRps ZerosRps(int Posicao, int Largura, int64_t Numero = 0) {
  return {.Posicao = Posicao, .Largura = Largura, .Formato = TFormatoRps::Zeros, .Inteiro = Numero};
}
TCampoRps DataCampoRps(int Posicao, TDateTime Data) {
  return {.Posicao = Posicao, .Largura = 8, .Formato = TFormatoRps::Data, .Data = Data};
}

}  // namespace

std::string NumeroRps(Currency Valor, int Largura, int Decimais) {
  return InteiroRps(UnidadesRps(Valor, Decimais), Largura, Decimais > 0 ? Largura + 1 : Largura);
}

std::string LinhaRps(std::initializer_list<TCampoRps> Campos) {
  std::string Linha;
  size_t Posicoes = 0;
  for (const TCampoRps& C : Campos) {
    if (static_cast<size_t>(C.Posicao) != Posicoes + 1)
      throw std::logic_error("Campo na posição " + std::to_string(C.Posicao) + " depois de " +
                             std::to_string(Posicoes));
    switch (C.Formato) {
      case TFormatoRps::Texto: Linha += DireitaRps(C.Texto, C.Largura); break;
      case TFormatoRps::Digitos: Linha += ZerosEsquerdaRps(DigitosRps(C.Texto), C.Largura); break;
      case TFormatoRps::Numero: Linha += NumeroRps(C.Valor, C.Largura, C.Decimais); break;
      case TFormatoRps::Zeros: Linha += InteiroRps(C.Inteiro, C.Largura, C.Largura); break;
      case TFormatoRps::Data: Linha += DataRpsArquivo(C.Data); break;
    }
    Posicoes += static_cast<size_t>(C.Largura);
  }
  return Linha;
}

Currency ValorRps(const TRpsArquivo& Rps) { return Rps.ValorServico - Rps.ValorTotalDesconto; }

std::string CabecalhoRpsSaoPaulo(const std::string& CCM, TDateTime EmissaoInicial, TDateTime EmissaoFinal) {
  return LinhaRps({TextoRps(1, 1, "1"),
                   TextoRps(2, 3, "002"),
                   DigitosCampoRps(5, 8, CCM),
                   DataCampoRps(13, EmissaoInicial),
                   DataCampoRps(21, EmissaoFinal)}) +
         FimLinhaRps;
}

char TributacaoRpsSaoPaulo(const TRpsArquivo& R, const TOpcoesArquivoRps& Opcoes) {
  if (R.StatusNota == "C") return 'C';
  if (Opcoes.SimplesNacional) return 'T';
  if (std::floor(R.DataEmissaoRPS) <= EncodeDate(2015, 2, 22)) {
    if (R.PercentualIss == Currency()) return 'I';
    return R.ServicoNoMunicipio ? 'T' : 'F';
  }
  if (R.Pais != 1) return 'P';
  const bool S = R.ServicoNoMunicipio;
  switch (R.SituacaoTributariaIss) {
    case 1: return S ? 'T' : 'F';
    case 2: return S ? 'A' : 'B';
    case 3: return S ? 'M' : 'N';
    case 4: return S ? 'X' : 'V';
    default: return ' ';
  }
}

std::string DiscriminacaoRpsSaoPaulo(const TRpsArquivo& R, const TOpcoesArquivoRps& Opcoes) {
  std::string D(10, ' ');
  for (const TItemArquivoRps& I : R.Itens) {
    D += "|";
    if (Opcoes.PedidoVendaNaNFSe && I.NumeroPedidoVenda != 0)
      D += std::to_string(I.NumeroPedidoVenda) + "/" + std::to_string(I.ItemPedidoCliente) + " ";
    D += Utf8::Apara(I.Descricao) + " ";
    if (Opcoes.DetalhaValoresItem) {
      const int Casas = std::clamp(Opcoes.CasasDecimaisQtde, 0, 4);
      const std::string Quantidade = Utf8::Apara(RetiraZerosDecimais(
          StrPicture(16, Casas, static_cast<long double>(UnidadesRps(I.Quantidade, Casas)) / Potencia10(Casas))));
      D += Quantidade + " x R$ " + ValorTextoRps(I.ValorUnitario) + " = R$ " + ValorTextoRps(I.ValorTotal);
    }
  }
  D += "|";
  if (!R.PedidoCliente.empty()) D += "Pedido: " + R.PedidoCliente + "|";
  if (!R.Parcelas.empty()) {
    D += "|";
    const bool Recebida = ParcelaUnicaRecebida(R);
    for (const TParcelaArquivoRps& P : R.Parcelas) {
      D += "Parc: " + std::to_string(P.Numero) + "/" + std::to_string(P.Quantidade) + " Vcto: " +
           FormatDateTime("dd/mm/yy", P.Vencimento);
      if (!Recebida) D += " R$ " + ValorTextoRps(P.Valor) + "|";
    }
    if (Recebida) D += ", recebido em " + FormatDateTime("dd/mm/yy", R.Parcelas.front().Baixa) + "|";
  }
  for (const std::string* Mensagem : {&R.MensagemCalculada, &R.MensagemFiscal, &R.MensagemAdicional})
    if (!Utf8::Apara(*Mensagem).empty()) D += "|" + Utf8::Apara(*Mensagem) + "|";
  std::string Limpa;
  for (size_t I = 0; I < D.size(); ++I) {
    if (D[I] == '\r' && I + 1 < D.size() && D[I + 1] == '\n') ++I;
    Limpa += D[I] == '\r' || D[I] == '\n' ? '|' : D[I];
  }
  if (!Limpa.empty() && Limpa.back() == '|') Limpa.pop_back();
  return Limpa;
}

std::string DetalheRpsSaoPaulo(const TRpsArquivo& R, const TOpcoesArquivoRps& Opcoes) {
  const std::string Cnpj = DigitosRps(R.CNPJ), Cpf = DigitosRps(R.CPF);
  const char* TipoDocumento = !Cnpj.empty() ? "2" : !Cpf.empty() ? "1" : "3";
  const int64_t Municipio = R.ServicoNoMunicipio || R.Pais != 1 ? 0
                            : R.CodigoMunicipioServico != 0      ? R.CodigoMunicipioServico
                                                                 : R.CodigoMunicipio;
  const bool ComImpostos = R.ValorTotalImpostos != Currency();
  return LinhaRps({TextoRps(1, 1, "6"),
                   TextoRps(2, 5, "RPS"),
                   TextoRps(7, 5, R.SerieRPS),
                   ZerosRps(12, 12, R.CodigoRps),
                   DataCampoRps(24, R.DataEmissaoRPS),
                   TextoRps(32, 1, std::string(1, TributacaoRpsSaoPaulo(R, Opcoes))),
                   NumeroCampoRps(33, 15, ValorRps(R), 2),
                   NumeroCampoRps(48, 15, Currency(), 2),
                   DigitosCampoRps(63, 5, R.CodigoServico),
                   NumeroCampoRps(68, 4, R.PercentualIss, 2),
                   TextoRps(72, 1, R.RetemISS ? "1" : "2"),
                   TextoRps(73, 1, TipoDocumento),
                   DigitosCampoRps(74, 14, Cnpj.empty() ? Cpf : Cnpj),
                   DigitosCampoRps(88, 8, TomadorEmSaoPaulo(R) ? R.InscricaoCCM : ""),
                   DigitosCampoRps(96, 12, R.InscEstadual),
                   TextoRps(108, 75, R.NomeCliente),
                   TextoRps(183, 3),
                   TextoRps(186, 50, R.Endereco),
                   TextoRps(236, 10, R.Numero),
                   TextoRps(246, 30, R.Complemento),
                   TextoRps(276, 30, R.Bairro),
                   TextoRps(306, 50, R.Cidade),
                   TextoRps(356, 2, Utf8::Apara(R.UF)),
                   DigitosCampoRps(358, 8, R.CEP),
                   TextoRps(366, 75, R.Email),
                   NumeroCampoRps(441, 15, R.ValorPISRetido, 2),
                   NumeroCampoRps(456, 15, R.ValorCOFINSRetido, 2),
                   NumeroCampoRps(471, 15, R.ValorINSS, 2),
                   NumeroCampoRps(486, 15, R.ValorIRRetido, 2),
                   NumeroCampoRps(501, 15, R.ValorCSLL, 2),
                   NumeroCampoRps(516, 15, R.ValorTotalImpostos, 2),
                   NumeroCampoRps(531, 5, PercentualImpostosRps(R, 2), 2),
                   TextoRps(536, 10, ComImpostos ? "IBPT" : ""),
                   ZerosRps(546, 12),
                   ZerosRps(558, 12),
                   ZerosRps(570, 7, Municipio),
                   TextoRps(577, 200)}) +
         DiscriminacaoRpsSaoPaulo(R, Opcoes) + FimLinhaRps;
}

std::string RodapeRpsSaoPaulo(int Linhas, Currency TotalServicos, Currency TotalDeducoes) {
  return LinhaRps({TextoRps(1, 1, "9"),
                   ZerosRps(2, 7, Linhas),
                   NumeroCampoRps(9, 15, TotalServicos, 2),
                   NumeroCampoRps(24, 15, TotalDeducoes, 2)}) +
         FimLinhaRps;
}

std::string CabecalhoRpsBarueri(const std::string& CCM, TDateTime DataIdentificador, int NumeroIdentificador) {
  return LinhaRps({TextoRps(1, 1, "1"), TextoRps(2, 7, DigitosRps(CCM)), TextoRps(9, 6, "PMB002"),
                   DataCampoRps(15, DataIdentificador), ZerosRps(23, 3, NumeroIdentificador)}) +
         FimLinhaRps;
}

Currency RetencoesRpsBarueri(const TRpsArquivo& R) {
  return R.ValorIRRetido + R.ValorPISRetido + R.ValorCOFINSRetido + R.ValorCSLL;
}

std::string DiscriminacaoRpsBarueri(const TRpsArquivo& R) {
  if (R.Itens.size() != 1) throw std::runtime_error("Nota Fiscal de Serviços para Barueri só pode ter um item.");
  std::string D = R.Itens.front().Descricao;
  for (const std::string* Mensagem : {&R.MensagemCalculada, &R.MensagemFiscal, &R.MensagemAdicional})
    if (!Mensagem->empty()) D += "|" + *Mensagem + "|";
  const bool Inss = NaoZeroRps(R.ValorINSS), Iss = NaoZeroRps(R.ValorISS) && R.RetemISS;
  if (Inss) D += "|Retenção INSS .......... R$ " + DinheiroRps(R.ValorINSS);
  if (Iss) D += "|Retenção ISS ........... R$ " + DinheiroRps(R.ValorISS);
  if (Inss || Iss) D += "|Valor Liquido .......... R$ " + DinheiroRps(R.TotalNotaSaida);
  if (NaoZeroRps(ValorRps(R)) && NaoZeroRps(R.ValorTotalImpostos))
    D += "|Valor Aproximado dos Impostos R$ " + Utf8::Apara(DinheiroRps(R.ValorTotalImpostos)) + " (" +
         Utf8::Apara(DinheiroRps(PercentualImpostosRps(R, 2))) + "%). Fonte IBPT.";
  std::string Quebrado;
  for (size_t I = 0; I < D.size(); ++I) {
    if (D[I] == '\r' && I + 1 < D.size() && D[I + 1] == '\n') ++I;
    Quebrado += D[I] == '\r' || D[I] == '\n' || D[I] == '|' ? '\n' : D[I];
  }
  const std::vector<std::string> Linhas = QuebraTextoEmLinhas(Quebrado, 76);
  const std::string Rps = "\rRPS: " + std::to_string(R.CodigoRps) + " Série: " + R.SerieRPS;
  if (Linhas.size() > 13)
    throw std::runtime_error("Descrição dos Serviços e/ou Mensagem com mais de 13 linhas." + Rps);
  std::string Texto;
  for (const std::string& Linha : Linhas) Texto += (Texto.empty() ? "" : "|") + Linha;
  if (Utf8::Tamanho(Texto) > 1000)
    throw std::runtime_error("Tamanho da Descrição dos Serviços e/ou Mensagem superou 1.000 caracteres." + Rps);
  return Texto;
}

std::string DetalheRpsBarueri(const TRpsArquivo& R, int& Linhas) {
  const std::string Descricao = DiscriminacaoRpsBarueri(R);
  const bool Cancelado = R.StatusNota == "C", Estrangeiro = R.Pais != 1;
  const TItemArquivoRps& Item = R.Itens.front();
  const int64_t Quantidade = UnidadesRps(Item.Quantidade, 0);
  const Currency Unitario = Item.ValorUnitario;
  const std::string Cnpj = DigitosRps(R.CNPJ), Cpf = DigitosRps(R.CPF);
  const Currency Liquido = Currency::DeUnidades(Unitario.Unidades() * Quantidade) - R.ValorIRRetido -
                           R.ValorPISRetido - R.ValorCOFINSRetido - R.ValorCSLL - R.ValorINSS;
  std::string Texto =
      LinhaRps({TextoRps(1, 6, "2RPS"),
                TextoRps(7, 4, R.SerieNotaFiscal),
                TextoRps(11, 5, R.SerieNotaFiscal),
                ZerosRps(16, 10, R.CodigoRps),
                DataCampoRps(26, R.DataEmissaoRPS),
                TextoRps(34, 6, FormatDateTime("hhnnss", R.HoraEmissaoRPS)),
                TextoRps(40, 1, Cancelado ? "C" : "E"),
                ZerosRps(41, 2, Cancelado ? 2 : 0),
                ZerosRps(43, 7, Cancelado ? R.CodigoNota : 0),
                TextoRps(50, 5, Cancelado ? R.SerieNotaFiscal : ""),
                TextoRps(55, 8, Cancelado ? FormatDateTime("yyyymmdd", std::floor(R.DataEmissao)) : ""),
                TextoRps(63, 180, Cancelado ? R.MotivoCancelamento : ""),
                DigitosCampoRps(243, 9, R.CodigoServico),
                TextoRps(252, 1, R.ServicoNoMunicipio ? "1" : "2"),
                TextoRps(253, 1, "2"),
                TextoRps(254, 75, R.EnderecoServico),
                TextoRps(329, 9, R.NumeroEndServico),
                TextoRps(338, 30, R.ComplementoEndServico),
                TextoRps(368, 40, R.BairroEndServico),
                TextoRps(408, 40, R.CidadeEndServico),
                TextoRps(448, 2, Utf8::Apara(R.UFEndServico)),
                DigitosCampoRps(450, 8, R.CEPEndServico),
                NumeroCampoRps(458, 6, Currency::DeUnidades(Quantidade * Currency::Escala), 0),
                NumeroCampoRps(464, 15, Unitario, 2),
                TextoRps(479, 5),
                NumeroCampoRps(484, 15, RetencoesRpsBarueri(R), 2),
                TextoRps(499, 1, Estrangeiro ? "1" : "2"),
                Estrangeiro ? ZerosRps(500, 3, R.CodigoPaisBarueri) : TextoRps(500, 3),
                TextoRps(503, 1, Estrangeiro ? "2" : ""),
                TextoRps(504, 1, Estrangeiro ? "" : !Cpf.empty() ? "1" : "2"),
                DigitosCampoRps(505, 14, Cnpj.empty() ? Cpf : Cnpj),
                TextoRps(519, 60, R.NomeCliente),
                TextoRps(579, 75, R.Endereco),
                TextoRps(654, 9, R.Numero),
                TextoRps(663, 30, R.Complemento),
                TextoRps(693, 40, R.Bairro),
                TextoRps(733, 40, R.Cidade),
                TextoRps(773, 2, Utf8::Apara(R.UF)),
                DigitosCampoRps(775, 8, R.CEP),
                TextoRps(783, 152, R.Email),
                ZerosRps(935, 6, R.CodigoRps),
                NumeroCampoRps(941, 15, Liquido, 2),
                TextoRps(956, 15, R.CondicaoPagamento),
                TextoRps(971, 1000, Descricao)}) +
      FimLinhaRps;
  ++Linhas;
  const std::pair<const char*, Currency> Retencoes[] = {
      {"301", R.ValorIRRetido}, {"302", R.ValorPISRetido}, {"303", R.ValorCOFINSRetido}, {"304", R.ValorCSLL}};
  for (const auto& [Codigo, Valor] : Retencoes) {
    if (Valor == Currency()) continue;
    Texto += LinhaRps({TextoRps(1, 3, Codigo), NumeroCampoRps(4, 15, Valor, 2)}) + FimLinhaRps;
    ++Linhas;
  }
  return Texto;
}

std::string RodapeRpsBarueri(int Linhas, Currency TotalServicos, Currency TotalRetencoes) {
  return LinhaRps({TextoRps(1, 1, "9"), ZerosRps(2, 7, Linhas + 2), NumeroCampoRps(9, 15, TotalServicos, 2),
                   NumeroCampoRps(24, 15, TotalRetencoes, 2)}) +
         FimLinhaRps;
}
