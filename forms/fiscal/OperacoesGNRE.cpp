#include "forms/fiscal/OperacoesDFe.h"

#include <filesystem>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/KvPrinter.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/TransmissaoNFe.h"

namespace {

constexpr std::uint8_t ModoGuiaGNRE = 5;
constexpr int MensagemErroGNRE = 1;

std::string TextoGNRE(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }

TEmitenteGNRE EmitenteGNRE(const TClientDataSet& E) {
  return {.CNPJ = TextoGNRE(E, "CNPJ"),
          .CPF = TextoGNRE(E, "CPF"),
          .Nome = TextoGNRE(E, "Nome"),
          .InscrEstad = TextoGNRE(E, "InscrEstad"),
          .Endereco = TextoGNRE(E, "Endereco"),
          .Numero = TextoGNRE(E, "Numero"),
          .Complemento = TextoGNRE(E, "Complemento"),
          .SiglaEstados = TextoGNRE(E, "SiglaEstados"),
          .CEP = TextoGNRE(E, "CEP"),
          .Telefone = TextoGNRE(E, "Telefone"),
          .CodigoMunicipio = E.FieldByName("CodigoMunicipio").AsInteger()};
}

TNotaGNRE NotaGNRE(const TClientDataSet& N) {
  return {.CodigoNota = N.FieldByName("CodigoNota").AsInteger(),
          .NomeCliente = TextoGNRE(N, "NomeCliente"),
          .CNPJ = TextoGNRE(N, "CNPJ"),
          .CPF = TextoGNRE(N, "CPF"),
          .InscEstadual = TextoGNRE(N, "InscEstadual"),
          .UF = TextoGNRE(N, "UF"),
          .CodigoMunicipio = N.FieldByName("CodigoMunicipio").AsInteger()};
}

}  // namespace

void TOperacoesDFe::ConfiguraGNRE(TdfTipoEmissao FormaEmissao, bool CarregaCertificado) {
  ConfiguraComponentesGNRE(*FGNRE, Empresa(), TextoGNRE(cdsEmpresa, "DiretorioGNREArquivosXML"), FormaEmissao,
                           CarregaCertificado, Relogio);
}

bool TOperacoesDFe::ConsultaConfiguracaoUFGNRE(const std::string& UF, int Receita) {
  ConfiguraGNRE(teNormal, true);
  const TRespostaConfigUFGNRE Resposta = ConsultaConfigUFGNRE(*FGNRE, UF, Receita);
  mmDFe->SetText(MontaLogConfigUFGNRE(Resposta));
  return Resposta.Codigo == ConfigUFGNREConsultada;
}

bool TOperacoesDFe::TransmiteGuiaGNRE(int PkNota, const TValoresGNRE& Valores) {
  cdsNotaGNRE.Params.ParamByName("iPkNota").Value = TValor::Inteiro32(PkNota);
  cdsNotaGNRE.Reabre();
  ConfiguraGNRE(teNormal, true);
  if (!ConsultaConfiguracaoUFGNRE(TextoGNRE(cdsNotaGNRE, "UF"), Valores.Receita)) return false;
  const TRespostaLoteGNRE Resposta =
      EnviaGuiaGNRE(*FGNRE, MontaCamposGuiaGNRE(EmitenteGNRE(cdsEmpresa), NotaGNRE(cdsNotaGNRE), Valores));
  mmDFe->SetText(MontaLogLoteGNRE(Resposta));
  if (Resposta.Codigo != ResultadoLoteGNREGerado) return false;
  AcrescentaGNRE(PkNota, Valores, Resposta);
  ArquivaResultadoGNRE(Resposta.Recibo);
  if (!cdsGNRE.GravaComTransacao()) {
    Mensagem("Falha na gravação da GNRE.", MensagemErroGNRE);
    return true;
  }
  ImprimeGuiaGNRE(cdsGNRE.FieldByName("PK").AsInteger());
  return true;
}

void TOperacoesDFe::AcrescentaGNRE(int PkNota, const TValoresGNRE& Valores, const TRespostaLoteGNRE& Resposta) {
  const auto Campo = [this](const char* Nome) -> TField& { return cdsGNRE.FieldByName(Nome); };
  cdsGNRE.Append();
  Campo("PK").SetAsInteger(LeGenerator("G_GNRE"));
  Campo("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Campo("FK_NOTAFISCALSAIDA").SetAsInteger(PkNota);
  Campo("FK_CODIGORECEITAGNRE").SetAsInteger(Valores.Receita);
  Campo("CODIGORECEITA").SetAsInteger(Valores.Receita);
  Campo("SERIENOTAFISCAL").SetAsString(TextoGNRE(cdsNotaGNRE, "SerieNotaFiscal"));
  Campo("CODIGONOTA").SetAsInteger(cdsNotaGNRE.FieldByName("CodigoNota").AsInteger());
  Campo("VENCIMENTO").SetAsDateTime(Valores.Vencimento);
  Campo("PAGAMENTO").SetAsDateTime(Valores.Pagamento);
  Campo("VALOR").SetAsCurrency(Valores.Valor);
  Campo("CONVENIO").SetAsInteger(Valores.Convenio);
  Campo("PERIODO").SetAsInteger(Valores.Periodo);
  Campo("REFERENCIA").SetAsDateTime(Valores.Referencia);
  Campo("PARCELA").SetAsInteger(Valores.Parcela);
  Campo("DATARECEBIMENTO").SetAsDateTime(DiaDaDataHora(Resposta.Recebimento));
  Campo("HORARECEBIMENTO").SetAsDateTime(HoraDaDataHora(Resposta.Recebimento));
  Campo("STATUS").SetAsString("T");
  Campo("NUMERORECIBO").SetAsString(Resposta.Recibo);
  cdsGNRE.Post();
}

std::string TOperacoesDFe::ArquivoGuiaGNRE() const {
  return MontaCaminhoArquivoGNRE(TextoGNRE(cdsEmpresa, "DiretorioGNREArquivosXML"),
                                 cdsGNRE.FieldByName("DATARECEBIMENTO").AsDateTime(),
                                 cdsGNRE.FieldByName("SERIENOTAFISCAL").AsInteger(),
                                 cdsGNRE.FieldByName("CODIGONOTA").AsInteger(),
                                 cdsGNRE.FieldByName("CODIGORECEITA").AsInteger(),
                                 TextoGNRE(cdsGNRE, "NUMERORECIBO"));
}

void TOperacoesDFe::ArquivaResultadoGNRE(const std::string& Recibo) {
  namespace fs = std::filesystem;
  if (!ReciboGNREValido(Recibo)) {
    mmDFe->SetText(mmDFe->Text() + "Arquivo da GNRE não gravado: recibo inválido [" + Recibo + "]\r");
    return;
  }
  const fs::path Destino = ArquivoGuiaGNRE();
  const std::string Origem = PastaTrabalhoGNRE(*FGNRE);
  if (!CriaPasta(Destino.parent_path().string())) {
    Mensagem("Falha na criação do Diretório para Arquivos de GNRe Geradas.\rNecessário mover manualmente o "
             "arquivo: \r" + Destino.filename().string() + "\rde: " + Origem + "\rpara: " +
                 Destino.parent_path().string(),
             MensagemErroGNRE);
    return;
  }
  const fs::path Fonte = fs::path(Origem) / (Recibo + "-pro-rec.xml");
  std::error_code Erro;
  if (fs::exists(Fonte)) fs::copy_file(Fonte, Destino, fs::copy_options::overwrite_existing, Erro);
  if (!Erro) fs::remove(Fonte, Erro);
}

void TOperacoesDFe::ImprimeGuiaGNRE(int PkGNRE) {
  cdsGNRE.Params.ParamByName("iPk").Value = TValor::Inteiro32(PkGNRE);
  cdsGNRE.Reabre();
  const std::string Arquivo = ArquivoGuiaGNRE();
  if (!std::filesystem::exists(Arquivo)) {
    Mensagem("Arquivo da GNRE não localizado.", MensagemErroGNRE);
    return;
  }
  CarregaGuiaImpressaoGNRE(*FGNRE, Arquivo);
  ObtemImpressora().Gnre = &SaidaGNRE(*FGNRE);
  PreparaKvRelDanfe(ModoGuiaGNRE, false, 1, LimpaNomeArquivo(std::filesystem::path(Arquivo).stem().string()));
  KvRelDanfe->Imprime();
}
