// The month's file of the stock balances ("Bloco K") of the current
// company: the month, purpose, whether the inventory goes with it, folder
// and file name; the SPED Fiscal screen's run without the invoices.
#include "forms/comum/CamposTela.h"
#include "forms/exportacoes/ExportaSped.h"

extern const DefinicaoTela ExportaSpedBlocoK;

extern const DefinicaoTela ExportaSpedBlocoK{
    .Classe = "TExportaSpedBlocoK",
    .Caption = "Exporta SPED - Bloco K",
    .Rotina = "AbreExportaSpedBlocoK",
    .Argumentos = "",
    .Modulo = "DMExportaSPED",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = [] {
      DefinicaoCampo Mes = CamposTela::Obrigatorio(CamposTela::Mascara("Mes", "Mês/Ano", 7, "99/9999"));
      Mes.Nome = "EDMes";
      DefinicaoCampo Finalidade =
          CamposTela::Opcoes("FinalidadeArquivo", "Finalidade do Arquivo", {{"Original", "0"}, {"Substituto", "1"}});
      Finalidade.Nome = "RGFinalidadeArquivo";
      DefinicaoCampo BlocoH = CamposTela::SimNao("GerarBlocoH", "Gerar Bloco H - Registro de Inventário");
      BlocoH.Nome = "CBGerarBlocoH";
      DefinicaoCampo Pasta = CamposTela::Texto("Diretorio", "Diretório", 250, false, 50);
      Pasta.Nome = "ECDiretorio";
      DefinicaoCampo Arquivo = CamposTela::Obrigatorio(CamposTela::Texto("Arquivo", "Arquivo", 100, false, 50));
      Arquivo.Nome = "ECArquivo";
      return std::vector<DefinicaoCampo>{Mes, Finalidade, BlocoH, Pasta, Arquivo};
    }(),
    .Padroes = {{"FinalidadeArquivo", "0"}, {"GerarBlocoH", "N"}, {"Arquivo", "SPED_Fiscal.txt"}},
    .Botoes = {{"BtnPastas", "..."}},
    .Eventos = {{"TExportaSpedBlocoK", "OnShow", MostraExportaSped}, {"EDMes", "OnExit", MesAlteradoExportaSped}},
    .Fabrica = [](TComponent* Dono) { return CriaExportaSped(Dono, ExportaSpedBlocoK, true); },
};
