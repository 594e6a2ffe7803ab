#include "fiscal/sped/icmsipi/SPEDFiscal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

namespace SPEDFiscal {

namespace {

constexpr char DelimitadorCaminho = '/';

[[noreturn]] void FalhaArquivo(const std::string& Acao, const std::string& Nome) {
  throw std::system_error(errno, std::generic_category(),
                          "Não foi possível " + Acao + " o arquivo \"" + Nome + "\"");
}

// A new empty file in the folder of the final one, never an existing file.
std::string CriaTemporario(const std::string& Pasta, const std::string& Arquivo) {
  for (int N = 0;; ++N) {
    const std::string Caminho = Pasta + "." + Arquivo + "." + std::to_string(getpid()) + "-" +
                                std::to_string(N) + ".tmp";
    const int Descritor = open(Caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Descritor >= 0) {
      close(Descritor);
      return Caminho;
    }
    if (errno != EEXIST) FalhaArquivo("criar", Caminho);
  }
}

// Line counts of the blocks' closing registers.
template <class... TBlocos>
void ZeraLinhas(TBlocos&... Blocos) {
  ((Blocos.QtdLinhas() = 0), ...);
}

template <class... TBlocos>
int64_t SomaLinhas(TBlocos&... Blocos) {
  return (Blocos.QtdLinhas() + ...);
}

}  // namespace

TVEZuSPEDFiscal::TVEZuSPEDFiscal() : FPath(PastaDoPrograma()) {
  FBlocoB.Bloco_0 = &FBloco0;
  FBlocoC.Bloco_0 = &FBloco0;
  FBlocoE.Bloco_0 = &FBloco0;
  FBlocoH.Bloco_0 = &FBloco0;
  FBlocoK.Bloco_0 = &FBloco0;
  FBloco1.Bloco_0 = &FBloco0;
  AtribuiDelimitador("|");
  AtribuiReplaceDelimitador(false);
  AtribuiTrimString(true);
  AtribuiCurMascara("#0.00");
  AtribuiLinhasBuffer(1000);
}

TVEZuSPEDFiscal::~TVEZuSPEDFiscal() { DescartaTemporario(); }

TVEZuSPED& TVEZuSPEDFiscal::Escritor(TBloco Bloco) {
  TVEZuSPED* const Escritores[QuantidadeBlocos] = {&FBloco0, &FBlocoB, &FBlocoC, &FBlocoD,
                                                   &FBlocoE, &FBlocoG, &FBlocoH, &FBlocoK,
                                                   &FBloco1, &FBloco9};
  return *Escritores[Bloco];
}

template <class F>
void TVEZuSPEDFiscal::ParaCadaBloco(F Acao) {
  for (int I = b0; I < QuantidadeBlocos; ++I) Acao(Escritor(static_cast<TBloco>(I)));
}

void TVEZuSPEDFiscal::AtribuiPath(const std::string& Valor) {
  std::string Pasta = Utf8::Apara(Valor);
  if (Pasta.empty()) throw EVEZuSPEDFiscalException("Campo não pode ser vazio!");
  if (Pasta.back() != DelimitadorCaminho) Pasta += DelimitadorCaminho;
  FPath = std::move(Pasta);
}

void TVEZuSPEDFiscal::AtribuiArquivo(const std::string& Valor) {
  if (Valor == FArquivo) return;
  const size_t Barra = Valor.rfind(DelimitadorCaminho);
  FArquivo = Barra == std::string::npos ? Valor : Valor.substr(Barra + 1);
  if (Barra != std::string::npos) AtribuiPath(Valor.substr(0, Barra + 1));
}

void TVEZuSPEDFiscal::AtribuiDelimitador(const std::string& Valor) {
  if (Valor.empty()) throw EVEZuSPEDFiscalException("Campo não pode ser vazio!");
  FDelimitador = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.Delimitador = Valor; });
}

void TVEZuSPEDFiscal::AtribuiReplaceDelimitador(bool Valor) {
  FReplaceDelimitador = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.ReplaceDelimitador = Valor; });
}

void TVEZuSPEDFiscal::AtribuiTrimString(bool Valor) {
  FTrimString = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.TrimString = Valor; });
}

void TVEZuSPEDFiscal::AtribuiCurMascara(const std::string& Valor) {
  if (Valor.empty())
    throw EVEZuSPEDFiscalException("Campo não pode ser vazio! Para deixar sem mascara digite #");
  FCurMascara = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.CurMascara = Valor; });
}

void TVEZuSPEDFiscal::AtribuiOnError(const TErrorEvent& Valor) {
  FTexto.OnError = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.OnError = Valor; });
}

void TVEZuSPEDFiscal::AtribuiDataInicial(TDateTime Valor) {
  FDT_INI = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.DT_INI = Valor; });
  FBloco0.PegaRegistro0000().DT_INI = Valor;
}

void TVEZuSPEDFiscal::AtribuiDataFinal(TDateTime Valor) {
  FDT_FIN = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.DT_FIN = Valor; });
  FBloco0.PegaRegistro0000().DT_FIN = Valor;
}

void TVEZuSPEDFiscal::IniciaGeracao() {
  if (FGeracaoIniciada) return;
  if (FDT_INI == 0)
    throw EVEZuSPEDFiscalException("Informe a data inicial das informações contidas no arquivo!");
  if (FDT_FIN == 0)
    throw EVEZuSPEDFiscalException("Informe a data final das informações contidas no arquivo!");
  if (Utf8::Apara(FArquivo).empty() || Utf8::Apara(FPath).empty())
    throw EVEZuSPEDFiscalException("Caminho ou nome do arquivo não informado!");
  FTexto.AtribuiNomeArquivo(FPath + FArquivo);
  FTexto.ApagaArquivo();
  FArquivoTemporario = CriaTemporario(FPath, FArquivo);
  ParaCadaBloco([&](TVEZuSPED& B) {
    B.AtribuiNomeArquivo(FArquivoTemporario);
    B.AtribuiLinhasBuffer(FTexto.LinhasBuffer());
    B.BlocoEscrito = false;
    B.LimpaLinhas();
  });
  const TDataDecomposta Inicio = DecodeDate(FDT_INI), Fim = DecodeDate(FDT_FIN);
  FTexto.Confere(Inicio.Dia == 1,
                 "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês "
                 "informado!");
  FTexto.Confere(FDT_FIN >= FDT_INI,
                 "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
  FTexto.Confere(Fim.Dia == DiasNoMes(Fim.Ano, Fim.Mes),
                 "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês "
                 "informado!");
  ZeraLinhas(FBloco0, FBloco1, FBlocoB, FBlocoC, FBlocoD, FBlocoE, FBlocoG, FBlocoK, FBlocoH);
  FBloco9.PegaRegistro9990().QTD_LIN_9 = 0;
  FBloco9.PegaRegistro9999().QTD_LIN = 0;
  FBloco9.PegaRegistro9900() = {};
  FGeracaoIniciada = true;
}

void TVEZuSPEDFiscal::GeraArquivoCompleto() {
  // Also when a step raises: the model is emptied and an unfinished file removed.
  struct TEncerramento {
    TVEZuSPEDFiscal& Componente;
    ~TEncerramento() {
      Componente.LimpaBlocos();
      Componente.FTexto.LimpaLinhas();
      Componente.FGeracaoIniciada = false;
      Componente.DescartaTemporario();
    }
  } Encerramento{*this};
  IniciaGeracao();
  EscreveBloco0();
  EscreveBlocoB();
  EscreveBlocoC();
  EscreveBlocoD();
  EscreveBlocoE();
  EscreveBlocoG();
  EscreveBlocoH();
  EscreveBlocoK();
  EscreveBloco1();
  EscreveBloco9();
}

void TVEZuSPEDFiscal::EscreveBloco0() { EscreveBloco(b0); }
void TVEZuSPEDFiscal::EscreveBlocoB() { EscreveBloco(bB); }
void TVEZuSPEDFiscal::EscreveBlocoC() { EscreveBloco(bC); }
void TVEZuSPEDFiscal::EscreveBlocoD() { EscreveBloco(bD); }
void TVEZuSPEDFiscal::EscreveBlocoE() { EscreveBloco(bE); }
void TVEZuSPEDFiscal::EscreveBlocoG() { EscreveBloco(bG); }
void TVEZuSPEDFiscal::EscreveBlocoH() { EscreveBloco(bH); }
void TVEZuSPEDFiscal::EscreveBlocoK() { EscreveBloco(bK); }
void TVEZuSPEDFiscal::EscreveBloco1() { EscreveBloco(b1); }

void TVEZuSPEDFiscal::EscreveBloco9() {
  EscreveBloco(b9);
  if (FArquivoTemporario.empty()) return;
  const std::string Final = FPath + FArquivo;
  if (std::rename(FArquivoTemporario.c_str(), Final.c_str()) != 0) FalhaArquivo("gravar", Final);
  FArquivoTemporario.clear();
}

void TVEZuSPEDFiscal::LimpaBlocos() {
  ParaCadaBloco([](TVEZuSPED& B) { B.LimpaBloco(); });
}

void TVEZuSPEDFiscal::EscreveBloco(TBloco Bloco) {
  TVEZuSPED& B = Escritor(Bloco);
  if (B.BlocoEscrito) return;
  if (Bloco == b0) {
    if (!FGeracaoIniciada)
      throw EVEZuSPEDFiscalException("Métodos \"IniciaGeracao\" não foi executado");
  } else if (const TBloco Anterior = static_cast<TBloco>(Bloco - 1);
             !Escritor(Anterior).BlocoEscrito) {
    EscreveBloco(Anterior);
  }
  if (BlocoDevido(Bloco)) {
    EscreveLinhas(Bloco);
    B.GravaBuffer();
  }
  B.LimpaLinhas();
  B.BlocoEscrito = true;
}

bool TVEZuSPEDFiscal::BlocoDevido(TBloco Bloco) const {
  switch (Bloco) {
    case bB: return FDT_INI >= EncodeDate(2019, 1, 1);
    case bG: return FDT_INI >= EncodeDate(2011, 1, 1);
    case bK: return FDT_INI >= EncodeDate(2016, 1, 1);
    default: return true;
  }
}

void TVEZuSPEDFiscal::EscreveLinhas(TBloco Bloco) {
  switch (Bloco) {
    case b0:
      Entrada("0000", 1);
      FBloco0.WriteRegistro0000();
      EscreveBlocoEFD(FBloco0, &TBloco_0::WriteRegistro0001, &TBloco_0::WriteRegistro0990, '0');
      break;
    case bB:
      EscreveBlocoEFD(FBlocoB, &TBloco_B::WriteRegistroB001, &TBloco_B::WriteRegistroB990, 'B');
      break;
    case bC:
      EscreveBlocoEFD(FBlocoC, &TBloco_C::WriteRegistroC001, &TBloco_C::WriteRegistroC990, 'C');
      break;
    case bD:
      EscreveBlocoEFD(FBlocoD, &TBloco_D::WriteRegistroD001, &TBloco_D::WriteRegistroD990, 'D');
      break;
    case bE:
      EscreveBlocoEFD(FBlocoE, &TBloco_E::WriteRegistroE001, &TBloco_E::WriteRegistroE990, 'E',
                      {"E100", "E110"});
      break;
    case bG:
      EscreveBlocoEFD(FBlocoG, &TBloco_G::WriteRegistroG001, &TBloco_G::WriteRegistroG990, 'G');
      break;
    case bH:
      EscreveBlocoEFD(FBlocoH, &TBloco_H::WriteRegistroH001, &TBloco_H::WriteRegistroH990, 'H');
      break;
    case bK:
      EscreveBlocoEFD(FBlocoK, &TBloco_K::WriteRegistroK001, &TBloco_K::WriteRegistroK990, 'K');
      break;
    case b1:
      EscreveBlocoEFD(FBloco1, &TBloco_1::WriteRegistro1001, &TBloco_1::WriteRegistro1990, '1');
      break;
    case b9:
      EscreveBloco9Linhas();
      break;
    case QuantidadeBlocos:
      break;
  }
}

// The block's lines, then its 9900 entries: the opening register, every
// register written (and those of Sempre, with data, even when none was), the
// closing register.
template <class TEscritor>
void TVEZuSPEDFiscal::EscreveBlocoEFD(TEscritor& B, void (TEscritor::*Abertura)(),
                                      void (TEscritor::*Encerramento)(), char Letra,
                                      std::initializer_list<std::string_view> Sempre) {
  (B.*Abertura)();
  (B.*Encerramento)();
  Entrada(std::string{Letra} + "001", 1);
  const TContadoresRegistro& Contadores = B.Contadores();
  const bool ComDados = B.IndMov() == imComDados;
  for (const std::string& Registro : Contadores.Registros()) {
    const int Quantidade = Contadores.Valor(Registro);
    const bool Obrigatorio =
        ComDados && std::find(Sempre.begin(), Sempre.end(), Registro) != Sempre.end();
    if (Quantidade > 0 || Obrigatorio) Entrada(Registro, Quantidade);
  }
  Entrada(std::string{Letra} + "990", 1);
}

void TVEZuSPEDFiscal::EscreveBloco9Linhas() {
  // The 9900 entry of 9900 counts itself and the 9990 and 9999 entries after it.
  Entrada("9001", 1);
  Entrada("9900", static_cast<int64_t>(FBloco9.PegaRegistro9900().Count()) + 1 + 2);
  Entrada("9990", 1);
  Entrada("9999", 1);
  FBloco9.WriteRegistro9001();
  FBloco9.WriteRegistros9900();
  FBloco9.WriteRegistro9990();
  FBloco9.PegaRegistro9999().QTD_LIN =
      SomaLinhas(FBloco0, FBloco1, FBlocoB, FBlocoC, FBlocoD, FBlocoE, FBlocoG, FBlocoH,
                 FBlocoK) +
      FBloco9.PegaRegistro9990().QTD_LIN_9;
  FBloco9.WriteRegistro9999();
}

void TVEZuSPEDFiscal::Entrada(std::string_view Registro, int64_t Quantidade) {
  TRegistro9900& R = FBloco9.PegaRegistro9900().New();
  R.REG_BLC = Registro;
  R.QTD_REG_BLC = Quantidade;
}

void TVEZuSPEDFiscal::DescartaTemporario() {
  if (FArquivoTemporario.empty()) return;
  std::remove(FArquivoTemporario.c_str());
  FArquivoTemporario.clear();
}

}  // namespace SPEDFiscal
