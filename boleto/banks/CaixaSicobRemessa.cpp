#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/CaixaSicob.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

bool ProtestoAposVencimento(const TVEZuTitulo& Titulo) {
  return Titulo.DataProtesto > 0 && Titulo.DataProtesto > Titulo.Vencimento();
}

// Commands of the CNAB 400 detail; another kind is "01".
std::string ComandoCnab400CaixaSicob(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaCancelarDesconto: return "32";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa:
    case toRemessaCancelarInstrucaoProtesto: return "10";
    case toRemessaDispensarJuros: return "11";
    case toRemessaAlterarNomeEnderecoSacado: return "12";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaOutrasOcorrencias: return "31";
    case toRemessaAlterarControleParticipante: return "07";
    default: return "01";
  }
}

// Commands of segments P, Q and R; another kind is "01".
std::string ComandoCnab240(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaConcederDesconto: return "07";
    case toRemessaCancelarDesconto: return "08";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtesto: return "10";
    case toRemessaDispensarJuros: return "31";
    default: return "01";
  }
}

std::string EspecieCnab400CaixaSicob(const std::string& Especie) {
  constexpr struct {
    const char *Sigla, *Codigo;
  } Especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                  {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
  for (const auto& E : Especies)
    if (Especie == E.Sigla) return E.Codigo;
  return "00";
}

std::string EspecieCnab240CaixaSicob(const std::string& Especie) {
  constexpr const char* Siglas[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                    "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                    "RC",  "FAT", "ND",  "AP", "ME",  "PC"};
  for (size_t I = 0; I < std::size(Siglas); ++I)
    if (Especie == Siglas[I]) return ZerosEsquerda(static_cast<int64_t>(I) + 1, 2);
  return "99";
}

std::string TipoInscricaoCaixaSicob(TVEZuPessoaCedente Tipo) { return Tipo == pFisica ? "1" : "2"; }

// "1", "2" and "9" for a person, a company and another kind.
std::string TipoPessoa240(TVEZuPessoa Pessoa, const char* Nenhum) {
  switch (Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    case pOutras: return "9";
    default: return Nenhum;
  }
}

}  // namespace

void TVEZuCaixaEconomicaSICOB::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                        TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, InicioCabecalho400(), {
      {27, 16, Digitos, PegaAgenciaContaImpressa(PrimeiroTitulo())},
      {43, 4, Alfa},
      {47, 30, Alfa, Cedente().Nome},
      {77, 3, Alfa, "104"},
      {80, 15, Alfa, "C ECON FEDERAL"},
      {95, 6, Data, Boleto().Relogio()},
      {101, 289, Alfa},
      {390, 5, Inteiro, NumeroRemessa},
      {395, 6, Inteiro, 1},
  }));
}

void TVEZuCaixaEconomicaSICOB::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                      TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const int Carteira = PegaCodigoCarteira(Titulo.Carteira());
  std::string NossoNumero = Zeros(10), Digito = " ";
  if (Carteira == 14 || Carteira == 41 || (Carteira == 12 && C.ResponEmissao == tbCliEmite)) {
    NossoNumero = Utf8::Copia(MontaNossoNumeroCompleto(Titulo), 0, 10);
    Digito = CalculaDigitoNossoNumero(Titulo);
  }
  const bool Protesto = ProtestoAposVencimento(Titulo);
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  std::string DataDesconto = "000000";
  if (ComDesconto)
    DataDesconto =
        Titulo.DataDesconto > EncodeDate(2000, 1, 1) ? Data6(Titulo.DataDesconto) : "777777";
  const std::string DataJuros = Titulo.ValorMoraJuros > Currency() && Titulo.DataMoraJuros > 0
                                    ? Data6(Titulo.DataMoraJuros)
                                    : "000000";
  // The fine in whole reais.
  const Currency Multa = Titulo.ValorDocumento() * Titulo.PercentualMulta / Currency(100);
  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
      {1, 1, Alfa, Utf8::Tamanho(Utf8::Apara(C.Convenio)) > 6 ? "7" : "1"},
      {2, 2, Alfa, C.TipoInscricao == pFisica ? "01" : "02"},
      {4, 14, Digitos, C.CNPJCPF()},
      {18, 16, Digitos, PegaAgenciaContaImpressa(Titulo)},
      {34, 2, Alfa},
      {36, 2, Alfa, "00"},
      {38, 25, Alfa, Titulo.SeuNumero},
      {63, 10, Numerico, NossoNumero, U' '},
      {73, 1, Alfa, Digito},
      {74, 3, Alfa},
      {77, 30, Alfa, Titulo.Mensagem.empty() ? "" : Titulo.Mensagem[0]},
      {107, 2, Inteiro, Carteira},
      {109, 2, Alfa, ComandoCnab400CaixaSicob(Titulo.Ocorrencia.Tipo)},
      {111, 10, Alfa, Titulo.NumeroDocumento},
      {121, 6, Data, Vencimento},
      {127, 13, Valor, Titulo.ValorDocumento()},
      {140, 3, Alfa, "104"},
      {143, 5, Alfa, "00000"},
      {148, 2, Alfa, EspecieCnab400CaixaSicob(Titulo.EspecieDoc)},
      {150, 1, Alfa, Aceite(Titulo)},
      {151, 6, Data, Titulo.DataProcessamento},
      {157, 2, Numerico, Protesto ? Titulo.Instrucao1 : "07"},
      {159, 2, Numerico, Titulo.Instrucao2},
      {161, 13, Valor, Titulo.ValorMoraJuros},
      {174, 6, Alfa, DataDesconto},
      {180, 13, Valor, Titulo.ValorDesconto},
      {193, 13, Valor, Titulo.ValorIOF},
      {206, 13, Valor, Titulo.ValorAbatimento},
      {219, 2, Alfa, S.Pessoa == pFisica ? "01" : "02"},
      {221, 14, Digitos, S.CNPJCPF},
      {235, 40, Alfa, S.NomeSacado},
      {275, 40, Alfa, Utf8::Apara(S.Logradouro) + ", " + Utf8::Apara(S.Numero) + " " +
                        Utf8::Apara(S.Complemento)},
      {315, 12, Alfa, S.Bairro},
      {327, 8, Numerico, SoDigitos(S.CEP), U' '},
      {335, 15, Alfa, Utf8::Apara(S.Cidade)},
      {350, 2, Alfa, S.UF},
      {352, 6, Alfa, DataJuros},
      {358, 10, Inteiro, InteiroArredondado(Multa, 0)},
      {368, 22, Alfa, S.NomeSacado},
      {390, 2, Alfa, "00"},
      {392, 2, Alfa, Protesto ? Dias(DiasEntre(Vencimento, Titulo.DataProtesto), 2) : "00"},
      {394, 1, Alfa, "1"},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

void TVEZuCaixaEconomicaSICOB::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.push_back(MontaRegistroCnab(400, {
      {1, 1, Alfa, "9"},
      {2, 393, Alfa},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

std::string TVEZuCaixaEconomicaSICOB::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuTitulo& Primeiro = PrimeiroTitulo();
  const TVEZuCedente& C = Cedente();
  const std::string Tipo = TipoInscricaoCaixaSicob(C.TipoInscricao);
  const std::string Documento = SoDigitos(C.CNPJCPF());
  using enum TFormatoCnab;
  // The beneficiary's 40 positions, the same in both headers.
  const std::string Beneficiario = MontaRegistroCnab(40, {
      {1, 4, Digitos, Ultimos(C.Agencia(), 4)},
      {5, 11, Alfa, C.CodigoCedente, U'0'},
      {16, 1, Alfa, CalculaDVCodigoCedente(Primeiro, true)},
      {17, 4, Alfa},
      {21, 5, Digitos, C.Agencia()},
      {26, 1, Numerico, C.AgenciaDigito},
      {27, 12, Numerico, Ultimos(C.CodigoCedente, 8)},
      {39, 1, Alfa, CalculaDVCodigoCedente(Primeiro, false)},
      {40, 1, Alfa, CalculaDVAgenciaCodigo(false)},
  });
  const TDateTime Agora = Boleto().Relogio();
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(104), {
      {18, 1, Alfa, Tipo},
      {19, 14, Numerico, Documento},
      {33, 40, Alfa, Beneficiario},
      {73, 30, Alfa, C.Nome},
      {103, 40, Alfa, "CAIXA ECONOMICA FEDERAL"},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Alfa, "030"},
      {167, 5, Alfa, "00000"},
      {172, 20, Alfa},
      {192, 20, Alfa, Boleto().Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO"},
      {212, 29, Alfa},
  });
  const std::string Lote = MontaRegistroCnab(240, {
      {1, 3, Alfa, "104"},
      {4, 4, Alfa, "0001"},
      {8, 1, Alfa, "1"},
      {9, 1, Alfa, "R"},
      {10, 2, Alfa, "01"},
      {12, 2, Alfa, "00"},
      {14, 3, Alfa, "020"},
      {17, 1, Alfa},
      {18, 1, Alfa, Tipo},
      {19, 15, Numerico, Documento},
      {34, 40, Alfa, Beneficiario},
      {74, 30, Alfa, C.Nome},
      {104, 80, Alfa},
      {184, 8, Inteiro, NumeroRemessa},
      {192, 8, DataLonga, Agora},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuCaixaEconomicaSICOB::MontaSegmentoP(const TVEZuTitulo& Titulo,
                                                     std::span<const TCampoCnab> Inicio) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Vencimento = Titulo.Vencimento();
  std::string Emissao;
  switch (C.ResponEmissao) {
    case tbCliEmite: Emissao = "22"; break;
    case tbBancoEmite: Emissao = "11"; break;
    case tbBancoReemite: Emissao = "41"; break;
    case tbBancoNaoReemite: Emissao = "52"; break;
    default:
      throw EVEZuException(
          "Emissão tbBancoPreEmite não é aceita pela Caixa Economica Federal (SICOB)");
  }
  const bool ComJuros = Titulo.ValorMoraJuros > Currency();
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const bool Protesto = ProtestoAposVencimento(Titulo);
  const bool Baixa = Titulo.DataBaixa != 0 && Titulo.DataBaixa > Vencimento;
  const TDateTime InicioJuros = Titulo.DataMoraJuros > 0 ? Titulo.DataMoraJuros : Vencimento + 1;
  const std::string DataDesconto =
      ComDesconto && Titulo.DataDesconto > 0 ? Data8(Titulo.DataDesconto) : Zeros(8);
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, Inicio, {
      {18, 5, Digitos, C.Agencia()},
      {23, 1, Numerico, C.AgenciaDigito},
      {24, 12, Numerico, Ultimos(C.CodigoCedente, 8)},
      {36, 1, Alfa, CalculaDVCodigoCedente(PrimeiroTitulo(), false)},
      {37, 1, Alfa, CalculaDVAgenciaCodigo(true)},
      {38, 9, Alfa},
      {47, 11, Numerico, MontaNossoNumeroCompleto(Titulo) + CalculaDigitoNossoNumero(Titulo)},
      {58, 1, Alfa, "1"},
      {59, 1, Alfa, "1"},
      {60, 1, Alfa, "2"},
      {61, 2, Alfa, Emissao},
      {63, 11, Alfa, Titulo.NumeroDocumento},
      {74, 4, Alfa},
      {78, 8, DataLonga, Vencimento},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Alfa, "00000"},
      {106, 1, Alfa, "0"},
      {107, 2, Alfa, EspecieCnab240CaixaSicob(Titulo.EspecieDoc)},
      {109, 1, Alfa, Aceite(Titulo)},
      {110, 8, DataLonga, Titulo.DataProcessamento},
      {118, 1, Alfa, ComJuros ? "1" : "0"},
      {119, 8, Alfa, ComJuros ? Data8(InicioJuros) : Zeros(8)},
      {127, 15, Valor, Titulo.ValorMoraJuros},
      {142, 1, Alfa, ComDesconto ? "1" : "0"},
      {143, 8, Alfa, DataDesconto},
      {151, 15, Valor, Titulo.ValorDesconto},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Utf8::Apara(Titulo.SeuNumero).empty() ? Titulo.NumeroDocumento
                                                           : Titulo.SeuNumero},
      {221, 3, Alfa, Protesto ? "1" + Dias(DiasEntre(Vencimento, Titulo.DataProtesto), 2) : "300"},
      {224, 4, Alfa, Baixa ? "1" + Dias(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "2000"},
      {228, 2, Alfa, "09"},
      {230, 11, Alfa},
  });
}

std::string TVEZuCaixaEconomicaSICOB::MontaSegmentoQ(const TVEZuTitulo& Titulo,
                                                     std::span<const TCampoCnab> Inicio) {
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, Inicio, {
      {18, 1, Alfa, TipoPessoa240(S.Pessoa, "0")},
      {19, 15, Digitos, S.CNPJCPF},
      {34, 40, Alfa, S.NomeSacado},
      {74, 40, Alfa, S.Logradouro + " " + S.Numero + " " + S.Complemento},
      {114, 15, Alfa, S.Bairro},
      {129, 8, Digitos, S.CEP},
      {137, 15, Alfa, S.Cidade},
      {152, 2, Alfa, S.UF},
      {154, 1, Alfa, TipoPessoa240(A.Pessoa, " ")},
      {155, 15, Digitos, A.CNPJCPF},
      {170, 40, Alfa, A.NomeAvalista},
      {210, 31, Alfa},
  });
}

std::string TVEZuCaixaEconomicaSICOB::MontaSegmentoR(const TVEZuTitulo& Titulo,
                                                     std::span<const TCampoCnab> Inicio) {
  const bool ComMulta = Titulo.PercentualMulta > Currency(0);
  const TDateTime InicioMulta = Titulo.DataMulta > 0 ? Titulo.DataMulta : Titulo.Vencimento() + 1;
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, Inicio, {
      {18, 48, Alfa},
      {66, 1, Alfa, ComMulta ? "2" : "0"},
      {67, 8, Alfa, ComMulta ? Data8(InicioMulta) : Zeros(8)},
      {75, 15, Inteiro, InteiroArredondado(Titulo.PercentualMulta, 2)},
      {90, 151, Alfa},
  });
}

std::string TVEZuCaixaEconomicaSICOB::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  PrimeiroTitulo();
  const TListadeBoletos& Lista = Boleto().ListadeBoletos;
  size_t Indice = 0;
  while (Indice < Lista.Quantidade() && &Lista.PegaTitulo(Indice) != &Titulo) ++Indice;
  if (Indice == Lista.Quantidade())
    throw EVEZuException("O título não está na lista do boleto.");
  const std::string Comando = ComandoCnab240(Titulo.Ocorrencia.Tipo);
  const auto Inicio = [&](int Segmento, const char* Letra) {
    return InicioSegmento240(104, 3 * static_cast<int>(Indice) + Segmento, Letra, Comando);
  };
  return MontaSegmentoP(Titulo, Inicio(1, "P")) + "\r\n" + MontaSegmentoQ(Titulo, Inicio(2, "Q")) +
         "\r\n" + MontaSegmentoR(Titulo, Inicio(3, "R"));
}

std::string TVEZuCaixaEconomicaSICOB::MontaRodapeRemessa240(
    TVEZuRemessa Remessa) {
  const int64_t Entradas = static_cast<int64_t>(Remessa.size());
  using enum TFormatoCnab;
  const std::string Lote = MontaRegistroCnab(240, InicioRodapeLote240(104), {
      {18, 6, Inteiro, 3 * Entradas - 1},
      {24, 6, Inteiro, 0},
      {30, 17, Inteiro, 0},
      {47, 23, Alfa},
      {70, 6, Inteiro, 0},
      {76, 17, Inteiro, 0},
      {93, 148, Alfa},
  });
  const std::string Arquivo = MontaRegistroCnab(240, {
      {1, 3, Alfa, "104"},
      {4, 4, Alfa, "9999"},
      {8, 1, Alfa, "9"},
      {9, 9, Alfa},
      {18, 6, Inteiro, 1},
      {24, 6, Inteiro, 3 * Entradas + 1},
      {30, 211, Alfa},
  });
  return Lote + "\r\n" + Arquivo;
}
